#include "inspector/RangeEditor.h"

#include "platform/reflection/TextConversion.h"

namespace Arbelt::DaRevadi {

VornEngine::Delegate<void(float)> RangeEditor::SliderChangedHandler() {
  return VornEngine::Delegate<void(float)>::Bind(this, &RangeEditor::OnSliderChanged);
}

VornEngine::Delegate<void()> RangeEditor::SliderEndEditHandler() {
  return VornEngine::Delegate<void()>::Bind(this, &RangeEditor::OnSliderEndEdit);
}

void RangeEditor::ApplyLimits() {
  if (!m_slider) return;
  m_slider->SetMinValue(Min);
  m_slider->SetMaxValue(Max);
}

void RangeEditor::StartOverride() {
  FloatEditor::StartOverride();
  ApplyLimits();
  if (!m_slider) return;
  m_slider->OnValueChanged().AddListener(SliderChangedHandler());
  m_slider->onEndEdit().AddListener(SliderEndEditHandler());
}

void RangeEditor::OnDestroyOverride() {
  if (m_slider) {
    m_slider->OnValueChanged().RemoveListener(SliderChangedHandler());
    m_slider->onEndEdit().RemoveListener(SliderEndEditHandler());
  }
  FloatEditor::OnDestroyOverride();
}

void RangeEditor::SetInputField(const float& value) {
  ApplyLimits();
  FloatEditor::SetInputField(value);
  if (m_slider) m_slider->SetValueWithoutNotify(value);
}

// The text is the one path in: the slider writes its value as text.
void RangeEditor::OnSliderChanged(float value) {
  if (m_input)
    m_input->SetText(Reflection::FormatFloat(value));
  else
    OnValueChanged(Reflection::FormatFloat(value));
}

void RangeEditor::OnValueChanged(const std::string& text) {
  const std::optional<float> value = Parse(text);
  if (!value || *value < Min || *value > Max) return;
  BeginEdit(true);
  SetValue(*value);
  if (m_slider) m_slider->SetValueWithoutNotify(*value);
}

void RangeEditor::OnSliderEndEdit() { EndEdit(true); }

}  // namespace Arbelt::DaRevadi
