#pragma once
// The base of editor extensions. Once an editor exists (at once when it does already, else when its Created event
// comes) OnInit runs, then OnEditorExist; OnEditorOpened whenever the editor is or becomes open, OnEditorClosed when
// it closes, and OnCleanup once per OnInit (on close, or when the extension goes first). A subclass calls the base
// of each step it overrides.

#include <functional>

#include "core/InterfaceRef.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Routine.h"

namespace VornEngine {
class SceneObject;
}

namespace Arbelt::QvCommon {

class IQvE;
class IQvEState;

class EditorExtension : public VornEngine::ScriptBehaviour {
 protected:
  void OnCreate() override;
  void OnDestroy() override;
  virtual void OnEditorExist();
  virtual void OnEditorCreated(VornEngine::Object* editor);
  virtual void OnEditorOpened() {}
  virtual void OnEditorClosed() {}
  virtual void OnInit() {}
  virtual void OnCleanup() {}

  // Runs the action (when given) at the end of the current frame.
  void RunNextFrame(std::function<void()> action);
  // Colours the template now and registers it with the appearance, so its instances take the theme.
  static void EnableStyling(VornEngine::SceneObject* prefab);

  IQvE* Editor() const { return m_editor.Get(); }
  bool IsInitialized() const { return m_isInitialized; }

 private:
  void Initialize();
  void OnIsOpenedChanged();
  VornEngine::Routine CoRunNextFrame(std::function<void()> action);

  InterfaceRef<IQvEState> m_qveState;
  InterfaceRef<IQvE> m_editor;
  bool m_isInitialized = false;
  VornEngine::ScopedConnection m_created;
  VornEngine::ScopedConnection m_openedChanged;
};

}  // namespace Arbelt::QvCommon
