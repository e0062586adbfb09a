#pragma once
// The base of editor extensions: OnEditorExist runs once an editor exists, at once when it does already; OnInit
// each time the editor opens (at once when it is open already) and OnEditorClosed each time it closes. A subclass
// runs the creation step before its own set-up and the destruction step before its own clean-up.

#include "core/InterfaceRef.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Connection.h"

namespace Arbelt::QvCommon {

class IQvE;

class EditorExtension : public VornEngine::ScriptBehaviour {
 protected:
  void OnCreate() override;
  void OnDestroy() override;
  virtual void OnEditorExist() {}
  virtual void OnInit() {}
  virtual void OnEditorClosed() {}

 private:
  void Exist(IQvE* editor);

  VornEngine::ScopedConnection m_created;
  VornEngine::ScopedConnection m_openedChanged;
  InterfaceRef<IQvE> m_editor;
};

}  // namespace Arbelt::QvCommon
