#pragma once
// A character filter for a float text field: digits, "+", ",", ".", "E" (in either case) and "-" pass, as typed;
// anything else is dropped. Set on the field when created, removed when destroyed.

#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/ui/InputField.h"

namespace Arbelt::DaRevadi {

class FloatValidator : public VornEngine::ScriptBehaviour {
 public:
  VornEngine::Ref<VornEngine::UI::InputField> m_inputField;

  // The character to insert, or 0 to drop it.
  static char32_t Validate(const std::string& text, int position, char32_t character);

 protected:
  void OnCreate() override;
  void OnDestroy() override;
};

}  // namespace Arbelt::DaRevadi
