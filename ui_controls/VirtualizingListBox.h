#pragma once
// The flat virtualizing list of the editor's windows and dialogs: the items control with plain binding records,
// scrolling continuously by default, back at the top for every new item list, and reordering a single dragged row
// live under the pointer instead of showing the drop marker (several dragged rows use the marker and drop on
// release). Its rows are VirtualizingListBoxItem.

#include "ui_controls/ItemDataBindingArgs.h"
#include "ui_controls/ScrollMode.h"
#include "ui_controls/VirtualizingItemsControlOf.h"

namespace Arbelt::UIControls {

class VirtualizingListBox : public VirtualizingItemsControlOf<ItemDataBindingArgs> {
 public:
  // ---- Settings (before the control is created) ----
  ScrollMode ScrollRectMode() const { return m_scrollRectMode; }
  void SetScrollRectMode(ScrollMode mode) { m_scrollRectMode = mode; }

  // ---- Items ----
  void SetItems(const std::optional<ItemList>& items, bool resetSelection = true) override;
  // Makes the item the first shown row, as far as the list allows; an item not in the list throws
  // InvalidOperationException.
  void ScrollIntoView(const Reflection::Value& item);

  VirtualizingListBox& operator=(const VirtualizingListBox& other);

 protected:
  void OnCreateOverride() override;
  void OnItemPointerEnter(VornEngine::Object* sender, VornEngine::UI::PointerEventData& eventData) override;
  void OnItemDrag(VornEngine::Object* sender, VornEngine::UI::PointerEventData& eventData) override;

 private:
  ScrollMode m_scrollRectMode = ScrollMode::Continuous;
};

}  // namespace Arbelt::UIControls
