#pragma once
// The hot keys of one window: while the window of type T is the editor's active window, no input field is active
// and no dialog is open, each frame runs the window's UpdateOverride, which tests the chords below. Keys are read
// through the editor's input, so the chords follow whatever drives it; each key field may be changed.

#include "core/IQvE.h"
#include "core/IOC.h"
#include "core/IInput.h"
#include "core/IRuntimeSelection.h"
#include "core/InterfaceRef.h"
#include "editor_shell/IWindowManager.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/input/KeyCode.h"

namespace Arbelt::DaRevadi {

template <class T>
class BaseViewInput : public VornEngine::ScriptBehaviour {
 public:
  VornEngine::KeyCode RuntimeModifierKey = VornEngine::KeyCode::LeftControl;
  VornEngine::KeyCode SelectAllKey = VornEngine::KeyCode::A;
  VornEngine::KeyCode DuplicateKey = VornEngine::KeyCode::D;
  VornEngine::KeyCode DeleteKey = VornEngine::KeyCode::Delete;

  VornEngine::KeyCode ModifierKey() const { return RuntimeModifierKey; }
  T* View() const { return m_window.Get(); }
  QvCommon::IQvE* Editor() const { return m_editor.Get(); }
  QvCommon::IInput* Input() const { return m_editor ? m_editor->Input() : nullptr; }

 protected:
  // The select-all key went down this frame with the modifier held.
  virtual bool SelectAllAction() { return Chord(SelectAllKey, true); }
  virtual bool DuplicateAction() { return Chord(DuplicateKey, true); }
  // No modifier.
  virtual bool DeleteAction() { return Chord(DeleteKey, false); }
  virtual void StartOverride() {}
  virtual void UpdateOverride() {}

  void OnFirstFrame() override {
    m_window = SceneObject()->template GetComponent<T>();
    m_editor = QvCommon::InterfaceRef<QvCommon::IQvE>(m_window ? m_window->Editor() : nullptr);
    m_wm = QvCommon::InterfaceRef<QvCommon::IWindowManager>(QvCommon::IOC::Resolve<QvCommon::IWindowManager>());
    StartOverride();
  }

  void OnUpdate() override {
    QvCommon::IQvE* editor = m_editor.Get();
    if (!editor || !m_window || editor->ActiveWindow() != m_window.Get()) return;
    if (editor->IsInputFieldActive()) return;
    if (QvCommon::IWindowManager* wm = m_wm.Get(); wm && wm->IsDialogOpened()) return;
    UpdateOverride();
  }

  // The editor selection's scene objects, as the duplicate and delete commands take them.
  QvCommon::GameObjectArray SelectedObjects() const {
    QvCommon::GameObjectArray objects;
    if (!m_editor) return objects;
    for (const VornEngine::Ref<VornEngine::SceneObject>& object : m_editor->Selection()->GameObjects())
      if (object) objects.push_back(object.Get());
    return objects;
  }

 private:
  bool Chord(VornEngine::KeyCode key, bool withModifier) const {
    QvCommon::IInput* input = Input();
    return input && input->GetKeyDown(key) && (!withModifier || input->GetKey(RuntimeModifierKey));
  }

  VornEngine::Ref<T> m_window;
  QvCommon::InterfaceRef<QvCommon::IQvE> m_editor;
  QvCommon::InterfaceRef<QvCommon::IWindowManager> m_wm;
};

}  // namespace Arbelt::DaRevadi
