/*
 * Keeps a drop-down and an int value in step. SetOptions fills the list and the map from value to
 * index, SetInputField uses the map to select an entry, and OnValueChanged turns a picked entry
 * back into its value and writes it.
 */
#include "inspector/OptionsEditor.h"

namespace Arbelt::DaRevadi {

VornEngine::Delegate<void(int)> OptionsEditor::ValueChangedHandler() {
  return VornEngine::Delegate<void(int)>::Bind(this, &OptionsEditor::OnValueChanged);
}

void OptionsEditor::SetOptions(std::vector<RangeOption> options) {
  m_options = std::move(options);
  m_valueToIndex.clear();
  // ToValue reads m_options, so the list is stored first. An implied index can equal an explicit
  // value: with options {no value, 0} both give 0, and 0 maps to index 0.
  for (int i = 0; i < static_cast<int>(m_options.size()); ++i) m_valueToIndex.try_emplace(ToValue(i), i);
  if (!m_input) return;
  std::vector<VornEngine::UI::OptionData> entries;
  for (const RangeOption& option : m_options) entries.emplace_back(option.Text);
  m_input->SetOptions(std::move(entries));
}

std::optional<int> OptionsEditor::TryGetIndex(int value) const {
  auto found = m_valueToIndex.find(value);
  return found == m_valueToIndex.end() ? std::nullopt : std::optional<int>(found->second);
}

int OptionsEditor::ToValue(int index) const {
  const std::optional<int>& value = m_options[static_cast<std::size_t>(index)].Value;
  return value ? *value : index;
}

void OptionsEditor::StartOverride() {
  if (m_input) m_input->OnValueChanged().AddListener(ValueChangedHandler());
}

void OptionsEditor::OnDestroyOverride() {
  if (m_input) m_input->OnValueChanged().RemoveListener(ValueChangedHandler());
}

// A value that matches no option leaves the list's choice as it was.
void OptionsEditor::SetInputField(const int& value) {
  if (!m_input) return;
  if (const std::optional<int> index = TryGetIndex(value)) m_input->SetValueWithoutNotify(*index);
}

void OptionsEditor::OnValueChanged(int index) {
  // ToValue indexes the list unchecked, so an index outside it has to stop here.
  if (index < 0 || index >= static_cast<int>(m_options.size())) return;
  const int value = ToValue(index);
  BeginEdit(true);
  SetValue(value);
  // The selection is set without notification, so this handler is not entered again.
  SetInputField(value);
  EndEdit(true);
}

}  // namespace Arbelt::DaRevadi
