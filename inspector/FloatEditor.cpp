#include "inspector/FloatEditor.h"

#include <cmath>

#include "platform/reflection/TextConversion.h"

namespace Arbelt::DaRevadi {

std::optional<float> FloatEditor::Parse(const std::string& text) {
  try {
    const float value = Reflection::ParseFloat(text);
    return std::isfinite(value) ? std::optional<float>(value) : std::nullopt;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

VornEngine::Delegate<void(std::string)> FloatEditor::ValueChangedHandler() {
  return VornEngine::Delegate<void(std::string)>::Bind(this, &FloatEditor::OnValueChanged);
}

VornEngine::Delegate<void(std::string)> FloatEditor::EndEditHandler() {
  return VornEngine::Delegate<void(std::string)>::Bind(this, &FloatEditor::OnEndEdit);
}

void FloatEditor::StartOverride() {
  if (!m_input) return;
  m_input->OnValueChanged().AddListener(ValueChangedHandler());
  m_input->OnEndEdit().AddListener(EndEditHandler());
}

void FloatEditor::OnDestroyOverride() {
  if (m_input) {
    m_input->OnValueChanged().RemoveListener(ValueChangedHandler());
    m_input->OnEndEdit().RemoveListener(EndEditHandler());
  }
}

void FloatEditor::SetInputField(const float& value) {
  if (m_input) m_input->SetTextWithoutNotify(HasMixedValues() ? std::string() : Reflection::FormatFloat(FromMeters(value)));
}

// Text that does not parse is ignored: the stored value stays.
void FloatEditor::OnValueChanged(const std::string& text) {
  const std::optional<float> value = Parse(text);
  if (!value) return;
  BeginEdit(true);
  SetValue(ToMeters(*value));
}

void FloatEditor::OnEndEdit(const std::string&) {
  SetInputField(GetValue());
  EndEdit(true);
}

}  // namespace Arbelt::DaRevadi
