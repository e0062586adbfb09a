/*
 * Adapts the base items control to a scroll rect and to live reordering. The overrides add steps
 * around the base versions: the scroll position is reset before a new list goes in, and a single
 * dragged row is dropped onto its target during the drag itself. The scroll rect and the drop
 * marker may each be null, so their uses are guarded.
 */
#include "ui_controls/VirtualizingListBox.h"

#include <fmt/format.h>

#include "platform/engine/Exceptions.h"
#include "ui_controls/VirtualizingItemDropMarker.h"
#include "ui_controls/VirtualizingScrollRect.h"

namespace Arbelt::UIControls {

// The mode is just stored; a scroll rect that exists already gets it in OnCreateOverride.
VirtualizingListBox& VirtualizingListBox::operator=(const VirtualizingListBox& other) {
  VirtualizingItemsControlOf<ItemDataBindingArgs>::operator=(other);
  m_scrollRectMode = other.m_scrollRectMode;
  return *this;
}

// Before the scroll rect's first frame, which sizes the pool by the mode.
void VirtualizingListBox::OnCreateOverride() {
  if (VirtualizingScrollRect* scroll = ScrollRect()) scroll->SetScrollMode(m_scrollRectMode);
}

void VirtualizingListBox::SetItems(const std::optional<ItemList>& items, bool resetSelection) {
  // Runs before the base call, so the position is already 0 when the new list arrives.
  if (VirtualizingScrollRect* scroll = ScrollRect(); scroll && scroll->ItemsCount() > 0) scroll->SetRoundedIndex(0);
  VirtualizingItemsControlOf<ItemDataBindingArgs>::SetItems(items, resetSelection);
}

void VirtualizingListBox::ScrollIntoView(const Reflection::Value& item) {
  const int index = IndexOf(item);
  if (index < 0) {
    throw VornEngine::InvalidOperationException(fmt::format("item {0} does not exist or not visible", item.ToText()));
  }
  // The rect clamps the position: with 100 items and 10 shown, index 95 gives 95/90, cut to 1, so
  // row 90 comes first.
  if (VirtualizingScrollRect* scroll = ScrollRect()) scroll->SetRoundedIndex(index);
}

void VirtualizingListBox::OnItemPointerEnter(VornEngine::Object* sender, VornEngine::UI::PointerEventData& eventData) {
  if (!CanHandleEvent(sender)) return;
  VirtualizingItemsControlOf<ItemDataBindingArgs>::OnItemPointerEnter(sender, eventData);
  if (DragItems() && DragItems()->size() == 1) ClearTarget();
}

// One dragged row moves at once: after the row under the pointer when that lies further down, else before it.
void VirtualizingListBox::OnItemDrag(VornEngine::Object* sender, VornEngine::UI::PointerEventData& eventData) {
  if (!CanHandleEvent(sender)) return;
  VirtualizingItemsControlOf<ItemDataBindingArgs>::OnItemDrag(sender, eventData);
  if (!DragItems() || DragItems()->size() != 1) return;
  const Reflection::Value target = DropTarget();
  const std::shared_ptr<ItemContainerData> targetData = GetItemContainerData(target);
  const std::shared_ptr<ItemContainerData> dragged = GetItemContainerData(DragItems()->front());
  // Without a record for both the target and the dragged item, the order stays as it is.
  if (!targetData || !dragged) return;
  const ItemDropAction action = IndexOf(target) >= IndexOf(dragged->Item) ? ItemDropAction::SetNextSibling
                                                                          : ItemDropAction::SetPrevSibling;
  Drop({dragged}, *targetData, action);
  // The move is already made, so neither an action nor a target is left over for later events.
  if (VirtualizingItemDropMarker* marker = DropMarker()) marker->SetAction(ItemDropAction::None);
  ClearTarget();
  DataBindVisible();
}

}  // namespace Arbelt::UIControls
