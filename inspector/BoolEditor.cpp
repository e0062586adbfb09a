#include "inspector/BoolEditor.h"

namespace Arbelt::DaRevadi {

VornEngine::Delegate<void(bool)> BoolEditor::ValueChangedHandler() {
  return VornEngine::Delegate<void(bool)>::Bind(this, &BoolEditor::OnValueChanged);
}

void BoolEditor::OnFirstFrame() {
  if (m_input) m_input->OnValueChanged().AddListener(ValueChangedHandler());
}

void BoolEditor::OnDestroy() {
  if (m_input) m_input->OnValueChanged().RemoveListener(ValueChangedHandler());
  PropertyEditorOf<bool>::OnDestroy();
}

void BoolEditor::SetInputField(const bool& value) {
  if (m_input) m_input->SetIsOnWithoutNotify(value);
}

void BoolEditor::OnValueChanged(bool value) {
  BeginEdit(true);
  SetValue(value);
  SetInputField(value);
  EndEdit(true);
}

}  // namespace Arbelt::DaRevadi
