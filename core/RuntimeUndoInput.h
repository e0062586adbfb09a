#pragma once
// Undo and redo hot keys (modifier + Z, modifier + Y), read through the editor runtime's input, so they fall silent
// while the editor is closed or busy. At most one of the two per frame, undo first.

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/input/KeyCode.h"

namespace Arbelt::QvCommon {

class IQvE;

class RuntimeUndoInput : public VornEngine::ScriptBehaviour {
 public:
  VornEngine::KeyCode UndoKey = VornEngine::KeyCode::Z;
  VornEngine::KeyCode RedoKey = VornEngine::KeyCode::Y;
  VornEngine::KeyCode RuntimeModifierKey = VornEngine::KeyCode::LeftControl;
  VornEngine::KeyCode EditorModifierKey = VornEngine::KeyCode::LeftShift;

  VornEngine::KeyCode ModifierKey() const { return RuntimeModifierKey; }
  // A live instance exists.
  static bool IsInitialized() { return static_cast<bool>(m_instance); }

 protected:
  virtual bool UndoAction();
  virtual bool RedoAction();
  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  IQvE* m_editor = nullptr;
  static inline VornEngine::Ref<RuntimeUndoInput> m_instance;
};

}  // namespace Arbelt::QvCommon
