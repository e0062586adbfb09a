/*
 * Carries a click on the toggle through OnValueChanged to the targets, and brings their value back
 * to the toggle through SetInputField.
 */
#include "inspector/BoolEditor.h"

namespace Arbelt::DaRevadi {

VornEngine::Delegate<void(bool)> BoolEditor::ValueChangedHandler() {
  return VornEngine::Delegate<void(bool)>::Bind(this, &BoolEditor::OnValueChanged);
}

void BoolEditor::StartOverride() {
  if (m_input) m_input->OnValueChanged().AddListener(ValueChangedHandler());
}

void BoolEditor::OnDestroyOverride() {
  if (m_input) m_input->OnValueChanged().RemoveListener(ValueChangedHandler());
}

void BoolEditor::SetInputField(const bool& value) {
  const bool mixed = HasMixedValues();
  // No event here, or showing a value would come back as an edit.
  if (m_input) m_input->SetIsOnWithoutNotify(!mixed && value);
  if (m_mixedValuesIndicator) m_mixedValuesIndicator->SetText(mixed ? "-" : "");
}

void BoolEditor::OnValueChanged(bool value) {
  BeginEdit(true);
  SetValue(value);
  // Runs after the write, so the mixed state is worked out from the new values.
  SetInputField(value);
  EndEdit(true);
}

}  // namespace Arbelt::DaRevadi
