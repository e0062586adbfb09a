#pragma once
// A drop-down whose list rows are toggles, so that several options can be on at once. It drives the text
// package's drop-down for the list and shows its own caption: "Nothing", "Everything", the one option's text, or
// "Mixed...".

#include <set>
#include <string>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UIBehaviour.h"
#include "platform/ui/Vesk_Dropdown.h"
#include "platform/ui/Vesk_Text.h"

namespace Arbelt::UIControls {

class MultiselectDropdown : public VornEngine::UI::UIBehaviour {
 public:
  class OptionData {
   public:
    OptionData() = default;
    explicit OptionData(std::string text) : Text(std::move(text)) {}
    std::string Text;
  };

  VornEngine::Event<int> onSelected;
  VornEngine::Event<int> onUnselected;

  // ---- Settings ----
  void SetDropdown(VornEngine::UI::Vesk_Dropdown* dropdown) { m_dropdown = dropdown; }
  void SetLabel(VornEngine::UI::Vesk_Text* label) { m_label = label; }

  // ---- Options and selection ----
  const std::vector<OptionData>& options() const { return m_options; }
  // The drive drop-down gets one option per entry, with the same text.
  void SetOptions(std::vector<OptionData> options);
  std::vector<int> selectedIndexes() const { return {m_selectedIndexes.begin(), m_selectedIndexes.end()}; }
  // The selection becomes exactly these indexes; no event.
  void SelectWithoutNotify(const std::vector<int>& indexes);
  std::string displayText() const;

  MultiselectDropdown& operator=(const MultiselectDropdown& other);

 protected:
  void OnCreate() override;
  void OnLateUpdate() override;

 private:
  void OnToggleValueChanged(int index, bool isOn);
  void UpdateCaption();
  void MarkOpenedList();

  VornEngine::Ref<VornEngine::UI::Vesk_Dropdown> m_dropdown;
  VornEngine::Ref<VornEngine::UI::Vesk_Text> m_label;
  bool m_isExpanded = false;
  std::vector<VornEngine::Ref<VornEngine::UI::Toggle>> m_toggles;
  std::vector<OptionData> m_options;
  std::set<int> m_selectedIndexes;
};

}  // namespace Arbelt::UIControls
