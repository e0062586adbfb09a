#pragma once
// Kept so scene data that carries it still loads; the package's input field needs no alignment fix here.

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Vesk_InputField.h"

namespace Arbelt::DaRevadi {

class Vesk_InputFieldAlignmentFix : public VornEngine::ScriptBehaviour {
 public:
  VornEngine::Ref<VornEngine::UI::Vesk_InputField> m_inputField;
};

}  // namespace Arbelt::DaRevadi
