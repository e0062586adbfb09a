#include "ui_controls/MultiselectDropdown.h"

#include "platform/engine/SceneObject.h"

namespace Arbelt::UIControls {

using VornEngine::UI::Toggle;

MultiselectDropdown& MultiselectDropdown::operator=(const MultiselectDropdown& other) {
  UIBehaviour::operator=(other);
  m_dropdown = other.m_dropdown;
  m_label = other.m_label;
  m_options = other.m_options;
  m_selectedIndexes = other.m_selectedIndexes;
  return *this;
}

void MultiselectDropdown::OnCreate() {
  m_options.clear();
  if (VornEngine::UI::Vesk_Dropdown* dropdown = m_dropdown.Get()) {
    for (const VornEngine::UI::OptionData& option : dropdown->Options()) m_options.emplace_back(option.Text());
  }
}

void MultiselectDropdown::SetOptions(std::vector<OptionData> options) {
  m_options = std::move(options);
  if (VornEngine::UI::Vesk_Dropdown* dropdown = m_dropdown.Get()) {
    std::vector<VornEngine::UI::OptionData> mirrored;
    for (const OptionData& option : m_options) mirrored.emplace_back(option.Text);
    dropdown->SetOptions(std::move(mirrored));
  }
}

void MultiselectDropdown::SelectWithoutNotify(const std::vector<int>& indexes) {
  m_selectedIndexes = std::set<int>(indexes.begin(), indexes.end());
  UpdateCaption();
}

std::string MultiselectDropdown::displayText() const {
  if (m_selectedIndexes.empty()) return "Nothing";
  if (m_selectedIndexes.size() == m_options.size()) return "Everything";
  if (m_selectedIndexes.size() == 1) {
    const int index = *m_selectedIndexes.begin();
    if (index >= 0 && index < static_cast<int>(m_options.size()))
      return m_options[static_cast<std::size_t>(index)].Text;
  }
  return "Mixed...";
}

// Runs after every update of the frame, so the drop-down has built or removed its list by now.
void MultiselectDropdown::OnLateUpdate() {
  VornEngine::UI::Vesk_Dropdown* dropdown = m_dropdown.Get();
  if (!dropdown || dropdown->IsExpanded() == m_isExpanded) return;
  m_isExpanded = dropdown->IsExpanded();
  if (m_isExpanded) {
    MarkOpenedList();
    return;
  }
  for (const auto& toggle : m_toggles) {
    if (toggle) toggle->OnValueChanged().RemoveAllListeners();
  }
  m_toggles.clear();
}

void MultiselectDropdown::MarkOpenedList() {
  m_toggles.clear();
  const VornEngine::Ref<MultiselectDropdown> self(this);
  for (Toggle* toggle : m_dropdown->SceneObject()->GetComponentsInChildren<Toggle>(true)) {
    if (!toggle->SceneObject()->Name().starts_with("Item")) continue;
    const int index = static_cast<int>(m_toggles.size());
    toggle->SetIsOnWithoutNotify(m_selectedIndexes.contains(index));
    toggle->OnValueChanged().AddListener(Toggle::ToggleEvent::Listener::FromLambda([self, index](bool isOn) {
      if (self) self->OnToggleValueChanged(index, isOn);
    }));
    m_toggles.emplace_back(toggle);
  }
}

void MultiselectDropdown::OnToggleValueChanged(int index, bool isOn) {
  if (isOn) {
    m_selectedIndexes.insert(index);
    onSelected.Raise(index);
  } else {
    m_selectedIndexes.erase(index);
    onUnselected.Raise(index);
  }
  UpdateCaption();
}

void MultiselectDropdown::UpdateCaption() {
  if (VornEngine::UI::Vesk_Text* label = m_label.Get()) label->SetText(displayText());
}

}  // namespace Arbelt::UIControls
