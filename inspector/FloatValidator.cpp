/*
 * Filters typed characters one by one, without looking at the text around them, so "1e+" can be
 * typed on the way to "1e+5".
 */
#include "inspector/FloatValidator.h"

namespace Arbelt::DaRevadi {

char32_t FloatValidator::Validate(const std::string&, int, char32_t character) {
  const bool digit = character >= U'0' && character <= U'9';
  // Folds only for the test; the character is returned as typed.
  const char32_t upper = character == U'e' ? U'E' : character;
  const bool sign = upper == U'+' || upper == U'-';
  const bool separator = upper == U',' || upper == U'.' || upper == U'E';
  return digit || sign || separator ? character : 0;
}

void FloatValidator::OnCreate() {
  if (m_inputField) m_inputField->SetOnValidateInput(&FloatValidator::Validate);
}

// The field may outlive this component, so its filter is cleared here.
void FloatValidator::OnDestroy() {
  if (m_inputField) m_inputField->SetOnValidateInput({});
}

}  // namespace Arbelt::DaRevadi
