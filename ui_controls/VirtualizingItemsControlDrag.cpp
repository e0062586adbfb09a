// The drag-and-drop half of the virtualizing items control: row drags with the marker, the drop, auto-scroll past
// the viewport's edges and drags that come from elsewhere.

#include <algorithm>

#include "platform/engine/ScopedFlag.h"
#include "platform/engine/YieldInstructions.h"
#include "platform/ui/RectTransformUtility.h"
#include "ui_controls/VirtualizingItemContainer.h"
#include "ui_controls/VirtualizingItemDropMarker.h"
#include "ui_controls/VirtualizingItemsControl.h"
#include "ui_controls/VirtualizingScrollRect.h"

namespace Arbelt::UIControls {

using Reflection::Value;
using VornEngine::Object;
using VornEngine::UI::PointerEventData;
using Row = VirtualizingItemContainer;
using Records = std::vector<std::shared_ptr<ItemContainerData>>;

namespace {

// Seconds the pointer must stay in a scroll zone before scrolling starts, so brushing past an edge
// while dragging does not move the list.
constexpr float kScrollDelay = 0.2f;

}  // namespace

// ---- State ----

Value VirtualizingItemsControl::DropTarget() const {
  const Row* target = m_dropTarget.Get();
  return target ? target->Item() : Value();
}

ItemDropAction VirtualizingItemsControl::DropAction() const {
  const VirtualizingItemDropMarker* marker = m_dropMarker.Get();
  return marker ? marker->Action() : ItemDropAction::None;
}

void VirtualizingItemsControl::ClearTarget() {
  if (VirtualizingItemDropMarker* marker = m_dropMarker.Get()) marker->SetTarget(nullptr);
}

// Dragging an unselected row takes that row alone and leaves the selection out of it. Dragging a
// selected row takes the whole selection, in list order rather than in the order of selecting:
// items picked at 7, 2 and 5 come out as 2, 5, 7. Items without a record are skipped, so the
// result can be empty.
Records VirtualizingItemsControl::GetDragItems(const Row& row) const {
  Records records;
  if (!IsItemSelected(row.Item())) {
    if (auto record = GetItemContainerData(row.Item())) records.push_back(std::move(record));
    return records;
  }
  std::vector<std::pair<int, std::shared_ptr<ItemContainerData>>> ordered;
  for (const Value& item : *m_selectedItems) {
    if (auto record = GetItemContainerData(item)) ordered.emplace_back(IndexOf(item), std::move(record));
  }
  std::stable_sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (auto& [index, record] : ordered) records.push_back(std::move(record));
  return records;
}

ItemList VirtualizingItemsControl::ItemsOf(const Records& records) {
  ItemList items;
  items.reserve(records.size());
  for (const auto& record : records) items.push_back(record->Item);
  return items;
}

// ---- Row drags ----

void VirtualizingItemsControl::OnItemBeginDrag(Object* sender, PointerEventData& eventData) {
  const Row* row = OwnRow(sender);
  if (!row || m_isHoldInProgress) return;
  // m_dragItems and m_dragItemsData are set together here and reset together in EndDrag. Other
  // methods test only the first before dereferencing the second, so keep the two in step.
  m_dragItems = GetDragItems(*row);
  m_dragItemsData = ItemsOf(*m_dragItems);
  ItemArgs args(*m_dragItemsData, &eventData);
  ItemBeginDrag.Raise(this, args);
  VirtualizingItemDropMarker* marker = m_dropMarker.Get();
  if (!marker) return;
  marker->SetDragItems(*m_dragItems);
  Row* target = m_dropTarget.Get();
  if (!target) {
    marker->SetTarget(nullptr);
    return;
  }
  ItemDropCancelArgs enter(*m_dragItemsData, target->Item(), marker->Action(), m_isExternalDragInProgress, &eventData);
  ItemDragEnter.Raise(this, enter);
  // Cancelling withholds the target from the marker only; m_dropTarget goes on naming the row.
  marker->SetTarget(enter.Cancel ? nullptr : target);
  if (!enter.Cancel) marker->SetPosition(eventData.Position());
}

void VirtualizingItemsControl::OnItemPointerEnter(Object* sender, PointerEventData& eventData) {
  Row* row = OwnRow(sender);
  if (!row) return;
  // Recorded even when nothing is dragged, because OnItemBeginDrag and ExternalBeginDrag look here
  // for the row already under the pointer.
  m_dropTarget = row;
  bool cancel = false;
  if (m_dragItems && !m_dragItems->empty()) {
    ItemDropCancelArgs enter(*m_dragItemsData, row->Item(), DropAction(), m_isExternalDragInProgress, &eventData);
    ItemDragEnter.Raise(this, enter);
    cancel = enter.Cancel;
  } else if (!m_dragItems && !m_isExternalDragInProgress) {
    return;
  }
  VirtualizingItemDropMarker* marker = m_dropMarker.Get();
  // While auto-scroll is active, rows passing under the pointer do not receive the marker.
  if (marker && m_scrollDir == ScrollDir::None) marker->SetTarget(cancel ? nullptr : row);
}

void VirtualizingItemsControl::OnItemPointerExit(Object* sender, PointerEventData&) {
  if (!OwnRow(sender)) return;
  // Cleared before ItemDragExit is raised, so handlers that read DropTarget() get an empty value.
  m_dropTarget = nullptr;
  if (m_dragItems || m_isExternalDragInProgress) ClearTarget();
  if (m_dragItems) ItemDragExit.Raise(this);
}

// A drag begun after a hold has no dragged items: it is still reported, and never drops.
void VirtualizingItemsControl::OnItemDrag(Object* sender, PointerEventData& eventData) {
  if (!OwnRow(sender)) return;
  VirtualizingItemDropMarker* marker = m_dropMarker.Get();
  if (CanDrag && m_dropTarget && marker) marker->SetPosition(eventData.Position());
  ItemArgs args(m_dragItemsData.value_or(ItemList{}), &eventData);
  ItemDrag.Raise(this, args);
  // Also reached by a drag without items: it may start the delay, but ScrollDirStep then finds no
  // drag and leaves m_scrollDir at None.
  TryScroll(eventData.Position());
}

void VirtualizingItemsControl::OnItemDrop(Object* sender, PointerEventData& eventData) {
  if (OwnRow(sender)) DropOnTarget(eventData);
}

void VirtualizingItemsControl::OnItemEndDrag(Object* sender, PointerEventData& eventData) {
  if (!OwnRow(sender)) return;
  // If OnItemDrop has already run, its EndDrag has reset m_dragItems, so this second pass neither
  // moves the items again nor raises ItemEndDrag twice.
  if (m_dropTarget) {
    DropOnTarget(eventData);
  } else {
    EndDrag(eventData);
  }
}

// After a drop already applied, only the end of the drag is left to do.
void VirtualizingItemsControl::DropOnTarget(PointerEventData& eventData) {
  // Lives until the function returns, so it also spans EndDrag and the ItemEndDrag handlers.
  const VornEngine::ScopedFlag dropping(m_isDropInProgress);
  const Row* row = m_dropTarget.Get();
  if (m_dragItems && row) {
    // The item and its record are taken from the row up front and the row is not read again, so a
    // rebind caused by Drop or a handler cannot change which target is reported.
    const Value targetItem = row->Item();
    const std::shared_ptr<ItemContainerData> target = GetItemContainerData(targetItem);
    if (CanDrop(*m_dragItems, target.get())) {
      bool cancelled = false;
      // ItemBeginDrop comes before any change and can veto the drop; ItemDrop comes after the move
      // and only reports it.
      if (ItemBeginDrop.HasSubscribers()) {
        ItemDropCancelArgs begin(*m_dragItemsData, targetItem, DropAction(), false, &eventData);
        ItemBeginDrop.Raise(this, begin);
        cancelled = begin.Cancel;
      }
      if (!cancelled) {
        // A target without a record skips the move, but if CanDrop accepted it, ItemDrop is still
        // raised and the visible rows are rebound.
        if (target) Drop(*m_dragItems, *target, DropAction());
        if (ItemDrop.HasSubscribers()) {
          ItemDropArgs drop(*m_dragItemsData, targetItem, DropAction(), false, &eventData);
          ItemDrop.Raise(this, drop);
        }
        DataBindVisible();
      }
    }
  }
  // Runs for refused and cancelled drops too, and must stay last: it discards the dragged items
  // that the steps above still use.
  EndDrag(eventData);
}

void VirtualizingItemsControl::EndDrag(PointerEventData& eventData) {
  VirtualizingItemDropMarker* marker = m_dropMarker.Get();
  if (m_dragItems) {
    // Raised before the reset, so handlers still receive the dragged items.
    ItemArgs args(*m_dragItemsData, &eventData);
    ItemEndDrag.Raise(this, args);
    if (marker) marker->SetTarget(nullptr);
    m_dragItems.reset();
    m_dragItemsData.reset();
  }
  // Outside the check above because a drag without items can also have left a scroll delay
  // pending.
  StopScroll();
  if (marker) marker->SetDragItems({});
}

// Below the last row: the dragged items go after the last item when its row is the last one shown. The dragged
// row's end of drag that follows only ends the drag.
void VirtualizingItemsControl::OnDrop(PointerEventData& eventData) {
  if (!CanReorder || !m_dragItems || ItemsCount() == 0 || !m_scrollRect) return;
  VornEngine::UI::RectTransform* lastRect = m_scrollRect->LastContainer();
  Row* last = lastRect ? lastRect->GetComponent<Row>() : nullptr;
  const Value lastItem = GetItemAt(ItemsCount() - 1);
  // m_dragItems stays set here, so a remaining target would make OnItemEndDrag go through
  // DropOnTarget and apply a second drop. With it cleared, OnItemEndDrag calls EndDrag directly.
  m_dropTarget = nullptr;
  // Stops unless the list is showing its end. With 100 items and a last container holding item 9,
  // item 9 is not item 99 and nothing is dropped.
  if (!last || last->Item() != lastItem) return;
  VirtualizingItemDropMarker* marker = m_dropMarker.Get();
  if (marker) marker->SetAction(ItemDropAction::SetNextSibling);
  const VornEngine::ScopedFlag dropping(m_isDropInProgress);
  const std::shared_ptr<ItemContainerData> target = GetItemContainerData(lastItem);
  if (!target || !CanDrop(*m_dragItems, target.get())) return;
  Drop(*m_dragItems, *target, ItemDropAction::SetNextSibling);
  if (ItemDrop.HasSubscribers()) {
    ItemDropArgs drop(*m_dragItemsData, lastItem, ItemDropAction::SetNextSibling, false, &eventData);
    ItemDrop.Raise(this, drop);
  }
}

// ---- Outside drags ----

void VirtualizingItemsControl::ExternalBeginDrag(VornEngine::Vector3) {
  if (!CanDrag) return;
  m_isExternalDragInProgress = true;
  Row* target = m_dropTarget.Get();
  // With no row under the pointer only the flag is set and no event is raised; a later
  // OnItemPointerEnter sees the flag and gives the marker its target.
  if (!target) return;
  if (VirtualizingItemDropMarker* marker = m_dropMarker.Get()) {
    marker->SetDragItems({});
    if (m_scrollDir == ScrollDir::None) marker->SetTarget(target);
  }
  BeginDragExternal.Raise(this);
}

void VirtualizingItemsControl::ExternalDrag(VornEngine::Vector3 position) {
  if (!CanDrag) return;
  VirtualizingItemDropMarker* marker = m_dropMarker.Get();
  if (m_dropTarget && marker) marker->SetPosition({position.x, position.y});
  TryScroll({position.x, position.y});
  DragExternal.Raise(this);
}

// The control inserts nothing itself; DropExternal handlers do that. m_dropTarget is left in
// place, so they can still read DropTarget().
void VirtualizingItemsControl::ExternalDrop() {
  if (!CanDrag) return;
  m_isExternalDragInProgress = false;
  if (VirtualizingItemDropMarker* marker = m_dropMarker.Get()) {
    marker->SetTarget(nullptr);
    marker->SetDragItems({});
  }
  StopScroll();
  DropExternal.Raise(this);
}

// ---- Auto-scroll ----

// In the viewport's space with the origin at its top-left corner: x from 0 to w, y from 0 down to -h. A row drag
// scrolls only beyond the edges; an outside drag also within the padding inside them.
void VirtualizingItemsControl::TryScroll(VornEngine::Vector2 position) {
  if (!CanScroll()) {
    StopScroll();
    return;
  }
  const VirtualizingScrollRect* scroll = m_scrollRect.Get();
  const VornEngine::UI::RectTransform* viewport = scroll ? scroll->Viewport() : nullptr;
  if (!viewport) return;
  const VornEngine::UI::Canvas* canvas = m_canvas.Get();
  // An overlay canvas has no camera, and the conversion expects null for it. A missing canvas is
  // treated the same way.
  const bool usesCamera = canvas && canvas->GetRenderMode() != VornEngine::UI::RenderMode::ScreenSpaceOverlay;
  VornEngine::Vector2 local;
  if (!VornEngine::UI::RectTransformUtility::ScreenPointToLocalPointInRectangle(
          *viewport, position, usesCamera ? Camera.Get() : nullptr, local)) {
    // A failed conversion leaves the current scroll state as it was, neither starting nor stopping
    // it.
    return;
  }
  const VornEngine::Rect rect = viewport->Rect();
  const float x = local.x - rect.XMin();
  const float y = local.y - rect.YMax();
  const float w = rect.width;
  const float h = rect.height;
  const VornEngine::Vector4 p = m_isExternalDragInProgress ? ScrollPadding : VornEngine::Vector4{0, 0, 0, 0};
  const VornEngine::Vector4 m = ScrollMargin;  // (left, top, right, bottom)
  // With a top margin of 20 and padding of 30, an outside drag scrolls up for y between -30 and
  // 20, a row drag only between 0 and 20. Vertical zones are tested first, so they win where
  // paddings overlap in a corner. Outside a corner, beyond both edges at once, no zone matches and
  // scrolling stops.
  if (0 < x && x < w && -p.y < y && y < m.y) {
    BeginScroll(ScrollDir::Up);
  } else if (0 < x && x < w && -(h + m.w) < y && y < -(h - p.w)) {
    BeginScroll(ScrollDir::Down);
  } else if (-h <= y && y < 0 && -m.x <= x && x < p.x) {
    BeginScroll(ScrollDir::Left);
  } else if (-h <= y && y < 0 && w - p.z <= x && x < w + m.z) {
    BeginScroll(ScrollDir::Right);
  } else {
    StopScroll();
  }
}

// A running delay is not restarted, only redirected: entering the top zone at 0 s and the right
// one at 0.1 s starts scrolling right at about 0.2 s. Once scrolling, a new direction waits out
// its own delay while the old one continues.
void VirtualizingItemsControl::BeginScroll(ScrollDir direction) {
  m_targetScrollDir = direction;
  if (!m_scrollDirStep.IsRunning()) m_scrollDirStep = StartRoutine(ScrollDirStep());
}

void VirtualizingItemsControl::StopScroll() {
  // The pending delay has to go as well, or it would set m_scrollDir after the pointer had left
  // the zone.
  StopRoutine(m_scrollDirStep);
  m_scrollDirStep = {};
  m_scrollDir = ScrollDir::None;
}

VornEngine::Routine VirtualizingItemsControl::ScrollDirStep() {
  co_yield VornEngine::WaitForSeconds{kScrollDelay};
  // The drag may have ended or never had items, so it is checked again after the wait.
  if (m_dragItems || m_isExternalDragInProgress) {
    m_scrollDir = m_targetScrollDir;
    if (m_scrollDir == ScrollDir::Up || m_scrollDir == ScrollDir::Down) ClearTarget();
  }
  m_scrollDirStep = {};
}

// ScrollSpeed / 10 units of content a frame; the edge of the list stops it.
void VirtualizingItemsControl::ScrollStep() {
  VirtualizingScrollRect* scroll = m_scrollRect.Get();
  const VornEngine::UI::RectTransform* content = scroll ? scroll->Content() : nullptr;
  const VornEngine::UI::RectTransform* viewport = scroll ? scroll->Viewport() : nullptr;
  if (!content || !viewport) return;
  const float step = ScrollSpeed / 10.0f;
  const float height = content->Rect().height - viewport->Rect().height;
  const float width = content->Rect().width - viewport->Rect().width;
  // Converts units to the 0 to 1 scroll position. With ScrollSpeed 100, content 1400 high and a
  // viewport of 400, 10 units out of 1000 give 0.01. Content that fits gives 0, which also avoids
  // dividing by zero.
  const float dv = height > 0 ? (1.0f / height) * step : 0.0f;
  const float dh = width > 0 ? (1.0f / width) * step : 0.0f;
  const bool vertical = m_scrollDir == ScrollDir::Up || m_scrollDir == ScrollDir::Down;
  // Up adds because a vertical position of 1 is the top of the content and 0 the bottom.
  const float delta = m_scrollDir == ScrollDir::Up ? dv
                      : m_scrollDir == ScrollDir::Down ? -dv
                      : m_scrollDir == ScrollDir::Right ? dh
                                                        : -dh;
  float value = (vertical ? scroll->VerticalNormalizedPosition() : scroll->HorizontalNormalizedPosition()) + delta;
  // Must be tested before the clamp, which hides the overshoot: 0.995 + 0.01 gives 1.005, is
  // stored as 1 and stops the scroll. Landing exactly on 1 stops one step later.
  const bool atEdge = value < 0.0f || value > 1.0f;
  value = std::clamp(value, 0.0f, 1.0f);
  vertical ? scroll->SetVerticalNormalizedPosition(value) : scroll->SetHorizontalNormalizedPosition(value);
  if (atEdge) StopScroll();
}

}  // namespace Arbelt::UIControls
