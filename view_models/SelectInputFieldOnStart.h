#pragma once
// Selects an input field when its dialog opens, so typing goes there at once; on a touch device it is left alone
// (unless told otherwise), as selecting would bring up the on-screen keyboard. Removes itself after its first frame.

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Vesk_InputField.h"

namespace Arbelt::DaRevadi::Views {

class SelectInputFieldOnStart : public VornEngine::ScriptBehaviour {
 public:
  // ---- Scene data ----
  // The field on the same object when none is set.
  VornEngine::Ref<VornEngine::UI::Vesk_InputField> m_inputField;
  bool m_ignoreIfTouchInputSupported = true;

 protected:
  void OnFirstFrame() override;
};

}  // namespace Arbelt::DaRevadi::Views
