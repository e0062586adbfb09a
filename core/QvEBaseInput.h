#pragma once
// The hot keys of the editor runtime: open or close the editor, play or stop. Skipped while an input field is
// being edited.

#include "platform/engine/Behaviour.h"
#include "platform/input/KeyCode.h"

namespace Arbelt::QvCommon {

class IQvE;

class QvEBaseInput : public VornEngine::ScriptBehaviour {
 public:
  VornEngine::KeyCode RuntimeModifierKey = VornEngine::KeyCode::LeftControl;
  VornEngine::KeyCode EditorModifierKey = VornEngine::KeyCode::LeftShift;
  VornEngine::KeyCode OpenEditorKey = VornEngine::KeyCode::None;
  VornEngine::KeyCode PlayKey = VornEngine::KeyCode::None;

  VornEngine::KeyCode ModifierKey() const { return RuntimeModifierKey; }

 protected:
  virtual bool OpenEditorAction();
  virtual bool PlayAction();
  void OnFirstFrame() override;
  void OnUpdate() override;
  virtual void UpdateOverride();

  IQvE* m_editor = nullptr;
};

}  // namespace Arbelt::QvCommon
