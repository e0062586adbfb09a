#pragma once
// The hot keys of the editor runtime: open or close the editor, play or stop. Skipped while an input field is
// being edited.

#include "core/InputLow.h"
#include "core/InterfaceRef.h"
#include "platform/engine/Behaviour.h"
#include "platform/input/KeyCode.h"

namespace Arbelt::QvCommon {

class IInput;
class IQvE;

class QvEBaseInput : public VornEngine::ScriptBehaviour {
 public:
  VornEngine::KeyCode RuntimeModifierKey = VornEngine::KeyCode::LeftControl;
  VornEngine::KeyCode EditorModifierKey = VornEngine::KeyCode::LeftShift;
  VornEngine::KeyCode OpenEditorKey = VornEngine::KeyCode::None;
  VornEngine::KeyCode PlayKey = VornEngine::KeyCode::None;

  VornEngine::KeyCode ModifierKey() const { return RuntimeModifierKey; }

 protected:
  // Read past the runtime's input gate: a closed editor hands out silent input, and the key must still open it.
  virtual bool OpenEditorAction();
  virtual bool PlayAction();
  void OnFirstFrame() override;
  void OnUpdate() override;
  virtual void UpdateOverride();

  InterfaceRef<IQvE> m_editor;

 private:
  // The input the runtime hands out while open: the registered service, else the touch library's.
  IInput* UngatedInput();

  InputLow m_inputLow;
};

}  // namespace Arbelt::QvCommon
