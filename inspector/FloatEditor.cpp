#include "inspector/FloatEditor.h"

#include "platform/reflection/TextConversion.h"

namespace Arbelt::DaRevadi {

std::optional<float> FloatEditor::Parse(const std::string& text) {
  try {
    return Reflection::ParseFloat(text);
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

void FloatEditor::OnFirstFrame() {
  if (!m_input) return;
  m_input->OnValueChanged().AddListener(ValueChangedHandler());
  m_input->OnEndEdit().AddListener(EndEditHandler());
}

void FloatEditor::OnDestroy() {
  if (m_input) {
    m_input->OnValueChanged().RemoveListener(ValueChangedHandler());
    m_input->OnEndEdit().RemoveListener(EndEditHandler());
  }
  PropertyEditorOf<float>::OnDestroy();
}

void FloatEditor::SetInputField(const float& value) {
  if (m_input) m_input->SetTextWithoutNotify(Reflection::FormatFloat(value));
}

// Text that does not parse is ignored: the stored value stays.
void FloatEditor::OnValueChanged(const std::string& text) {
  const std::optional<float> value = Parse(text);
  if (!value) return;
  BeginEdit(true);
  SetValue(*value);
}

void FloatEditor::OnEndEdit(const std::string&) {
  SetInputField(GetValue());
  EndEdit(true);
}

}  // namespace Arbelt::DaRevadi
