/*
 * Keeps a list of boxed items and a list of row objects in step by position, and turns row events
 * into selection, reordering and notices to its own listeners. SetItems goes through DataBind,
 * which reuses, adds or destroys rows; Insert, MoveRow and DestroyItem then change both lists
 * together. Selection lives in an ordered list with a hash set beside it, and m_selectionLocked
 * keeps the control's own marking of rows from coming back as user selection. A drag fills
 * m_dragItems, pointer enter and exit track m_dropTarget, the marker holds the action, and
 * ApplyDrop combines the three before EndDrag clears the drag.
 */
#include "ui_controls/ItemsControl.h"

#include <algorithm>

#include "core/Tapwell.h"
#include "core/TapwellCamera.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ScopedFlag.h"
#include "platform/ui/RectTransformUtility.h"
#include "ui_controls/ItemContainer.h"
#include "ui_controls/ItemDropMarker.h"
#include "ui_controls/ListBoxItem.h"
#include "ui_controls/RectTransformChangeListener.h"

namespace Arbelt::UIControls {

using Reflection::Value;
using VornEngine::Object;
using VornEngine::UI::PointerEventData;
using VornEngine::UI::RectTransform;

// Copies the settings and references alone; items, rows, selection and any drag under way stay as
// they are. A changed CanDrag reaches the existing rows at the next OnUpdate, through the
// comparison with m_prevCanDrag.
ItemsControl& ItemsControl::operator=(const ItemsControl& other) {
  UIBehaviour::operator=(other);
  MultiselectKey = other.MultiselectKey;
  RangeselectKey = other.RangeselectKey;
  SelectAllKey = other.SelectAllKey;
  RemoveKey = other.RemoveKey;
  SelectOnPointerUp = other.SelectOnPointerUp;
  CanUnselectAll = other.CanUnselectAll;
  CanEdit = other.CanEdit;
  CanDrag = other.CanDrag;
  CanReorder = other.CanReorder;
  ExpandChildrenWidth = other.ExpandChildrenWidth;
  ExpandChildrenHeight = other.ExpandChildrenHeight;
  ScrollSpeed = other.ScrollSpeed;
  ItemContainerTemplate = other.ItemContainerTemplate;
  Panel = other.Panel;
  Camera = other.Camera;
  return *this;
}

// ---- Lifecycle ----

void ItemsControl::OnCreate() {
  if (!Panel) Panel = Transform();
  // Rows already placed under the panel are adopted in child order, so a later DataBind reuses
  // them before it creates new ones.
  m_itemContainers.clear();
  for (int i = 0; i < Panel->ChildCount(); ++i) {
    if (auto* row = Panel->GetChild(i)->GetComponent<ItemContainer>()) m_itemContainers.emplace_back(row);
  }
  if (auto* listener = SceneObject()->GetComponentInChildren<RectTransformChangeListener>()) {
    m_rtcListener = listener;
    listener->RectTransformChanged.Subscribe(
        VornEngine::Event<>::Handler::Bind(this, &ItemsControl::OnViewportChanged));
  }
  m_dropMarker = SceneObject()->GetComponentInChildren<ItemDropMarker>(true);
  m_scrollRect = GetComponent<VornEngine::UI::ScrollRect>();
  m_canvas = SceneObject()->GetComponentInParent<VornEngine::UI::Canvas>();
  if (!Camera) Camera = QvCommon::TapwellCamera::main;
  // Recorded together with the push to the rows, so the first OnUpdate does not see a change that
  // has already been applied.
  m_prevCanDrag = CanDrag;
  ApplyCanDrag();
  OnCreateOverride();
}

void ItemsControl::OnEnable() {
  ListenToRows(true);
  OnEnableOverride();
}

void ItemsControl::OnDisable() {
  ListenToRows(false);
  OnDisableOverride();
}

// The row events belong to the ItemContainer class, not to one row, so a handler hears rows of
// other controls too and has to filter with OwnRow. Unsubscribe gets a freshly bound handler, so
// both directions must bind the same object and method; keeping them in one table ensures that.
void ItemsControl::ListenToRows(bool listen) {
  using RowEvent = ItemContainer::RowEvent;
  using RowPointerEvent = ItemContainer::RowPointerEvent;
  const auto notice = [&](RowEvent& event, void (ItemsControl::*method)(Object*)) {
    const auto handler = RowEvent::Handler::Bind(this, method);
    // Both branches of the conditional must have the same type, hence the cast of Subscribe's
    // result to void.
    listen ? static_cast<void>(event.Subscribe(handler)) : event.Unsubscribe(handler);
  };
  const auto gesture = [&](RowPointerEvent& event, void (ItemsControl::*method)(Object*, PointerEventData&)) {
    const auto handler = RowPointerEvent::Handler::Bind(this, method);
    listen ? static_cast<void>(event.Subscribe(handler)) : event.Unsubscribe(handler);
  };
  notice(ItemContainer::Selected, &ItemsControl::OnItemSelected);
  notice(ItemContainer::Unselected, &ItemsControl::OnItemUnselected);
  notice(ItemContainer::BeginEdit, &ItemsControl::OnItemBeginEdit);
  notice(ItemContainer::EndEdit, &ItemsControl::OnItemEndEdit);
  gesture(ItemContainer::PointerDown, &ItemsControl::OnItemPointerDown);
  gesture(ItemContainer::PointerUp, &ItemsControl::OnItemPointerUp);
  gesture(ItemContainer::ContextMenu, &ItemsControl::OnItemContextMenu);
  gesture(ItemContainer::DoubleClick, &ItemsControl::OnItemDoubleClick);
  gesture(ItemContainer::PointerEnter, &ItemsControl::OnItemPointerEnter);
  gesture(ItemContainer::PointerExit, &ItemsControl::OnItemPointerExit);
  gesture(ItemContainer::BeginDrag, &ItemsControl::OnItemBeginDrag);
  gesture(ItemContainer::Drag, &ItemsControl::OnItemDrag);
  gesture(ItemContainer::Drop, &ItemsControl::OnItemDrop);
  gesture(ItemContainer::EndDrag, &ItemsControl::OnItemEndDrag);
}

// A null sender or one that is not a row fails the cast and gives false.
bool ItemsControl::CanHandleEvent(const Object* sender) const {
  const auto* row = dynamic_cast<const ItemContainer*>(sender);
  return row && row->ItemsControl() == this;
}

// The static_cast relies on CanHandleEvent having proved the type already.
ItemContainer* ItemsControl::OwnRow(Object* sender) const {
  return CanHandleEvent(sender) ? static_cast<ItemContainer*>(sender) : nullptr;
}

// ---- Each frame ----

void ItemsControl::OnUpdate() {
  AutoScroll();
  // Removal is tested first, so if both keys go down in one frame the selection is removed and
  // nothing is newly selected.
  if (QvCommon::Tapwell::GetKeyDown(RemoveKey)) {
    RemoveSelectedItems();
  } else if (QvCommon::Tapwell::GetKeyDown(SelectAllKey) && Held(RangeselectKey)) {
    SetSelectedItems(m_items);
  }
  // CanDrag is a plain field that can be written at any time, so the change is found by comparing
  // with the value last applied.
  if (CanDrag != m_prevCanDrag) {
    ApplyCanDrag();
    m_prevCanDrag = CanDrag;
  }
  OnUpdateOverride();
}

bool ItemsControl::Held(VornEngine::KeyCode key) const { return QvCommon::Tapwell::GetKey(key); }

// Moves the scroll position one step in the direction UpdateScrollDirection chose, and keeps doing
// so each frame even when the pointer rests and no drag events arrive.
void ItemsControl::AutoScroll() {
  VornEngine::UI::ScrollRect* scroll = m_scrollRect.Get();
  if (m_scrollDir == ScrollDir::None || !scroll || !scroll->Content() || !scroll->Viewport()) return;
  const bool vertical = m_scrollDir == ScrollDir::Up || m_scrollDir == ScrollDir::Down;
  const VornEngine::Rect content = scroll->Content()->Rect();
  const VornEngine::Rect view = scroll->Viewport()->Rect();
  const float hidden = vertical ? content.height - view.height : content.width - view.width;
  // Positions are normalized over the hidden length. With content 500, viewport 300 and
  // ScrollSpeed 100, hidden is 200 and the step is 1/200 * 10 = 0.05, which is 10 units of
  // content. Content that fits gives step 0 and avoids dividing by zero or going backwards.
  const float step = hidden > 0.0f ? (1.0f / hidden) * (ScrollSpeed / 10.0f) : 0.0f;
  const bool forward = m_scrollDir == ScrollDir::Up || m_scrollDir == ScrollDir::Right;
  float position = vertical ? scroll->VerticalNormalizedPosition() : scroll->HorizontalNormalizedPosition();
  position += forward ? step : -step;
  // Passing an end clamps to it and stops the scrolling; the next drag event outside the viewport
  // can start it again.
  if (position > 1.0f || position < 0.0f) {
    position = VornEngine::Mathf::Clamp01(position);
    m_scrollDir = ScrollDir::None;
  }
  if (vertical) {
    scroll->SetVerticalNormalizedPosition(position);
  } else {
    scroll->SetHorizontalNormalizedPosition(position);
  }
}

void ItemsControl::ApplyCanDrag() {
  for (const auto& row : m_itemContainers) {
    if (row) row->CanDrag = CanDrag;
  }
}

// Remembers the viewport size as well as applying it, because InstantiateItemContainer sizes later
// rows from the same m_width and m_height.
void ItemsControl::OnViewportChanged() {
  if (!ExpandChildrenWidth && !ExpandChildrenHeight) return;
  const auto* viewport = dynamic_cast<const RectTransform*>(m_rtcListener->Transform());
  if (!viewport) return;
  m_width = viewport->Rect().width;
  m_height = viewport->Rect().height;
  for (const auto& row : m_itemContainers) {
    if (row) SizeRow(*row);
  }
}

// Sets minimum sizes, and just for the directions that are switched on; the other one keeps the
// row's own layout value.
void ItemsControl::SizeRow(ItemContainer& row) const {
  VornEngine::UI::LayoutElement* layout = row.LayoutElement();
  if (!layout) return;
  if (ExpandChildrenWidth) layout->SetMinWidth(m_width);
  if (ExpandChildrenHeight) layout->SetMinHeight(m_height);
}

// ---- Items and rows ----

void ItemsControl::SetItems(const std::optional<ItemList>& items) {
  if (items) {
    m_items = ItemList();
    for (const Value& item : *items) {
      // Empty values are dropped, since IndexOf never finds them and their rows could not be
      // looked up by item.
      if (!item.IsEmpty()) m_items->push_back(item);
    }
  } else {
    // A null list also returns the view to the top left, whereas an empty list leaves the scroll
    // position alone. The selection is not touched in either case.
    m_items.reset();
    if (VornEngine::UI::ScrollRect* scroll = m_scrollRect.Get()) {
      scroll->SetVerticalNormalizedPosition(1.0f);
      scroll->SetHorizontalNormalizedPosition(0.0f);
    }
  }
  DataBind();
}

// Turns a null list into an empty one, so call it just when about to change the items.
ItemList& ItemsControl::MutableItems() {
  if (!m_items) m_items = ItemList();
  return *m_items;
}

// Uses the row component the template brings along, and adds a ListBoxItem when there is none.
ItemContainer* ItemsControl::InstantiateItemContainerOverride(VornEngine::SceneObject& row) {
  if (auto* existing = row.GetComponent<ItemContainer>()) return existing;
  return row.AddComponent<ListBoxItem>();
}

// Adds a row but no item. The caller must see that m_items has an item at the same position:
// Insert puts it there just before, DataBind already has the full list.
ItemContainer* ItemsControl::InstantiateItemContainer(int siblingIndex) {
  VornEngine::SceneObject* object = ItemContainerTemplate ? Instantiate(ItemContainerTemplate.Get(), Panel.Get())
                                                          : VornEngine::SceneObject::Create("ItemContainer");
  if (!ItemContainerTemplate) object->AddComponent<RectTransform>()->SetParent(Panel.Get(), false);
  object->SetName("ItemContainer");
  object->SetActive(true);
  object->Transform()->SetSiblingIndex(siblingIndex);
  ItemContainer* row = InstantiateItemContainerOverride(*object);
  row->CanDrag = CanDrag;
  SizeRow(*row);
  const int position = std::clamp(siblingIndex, 0, static_cast<int>(m_itemContainers.size()));
  m_itemContainers.insert(m_itemContainers.begin() + position, row);
  return row;
}

// Rows are reused by position and rebound. Going from 5 items to 3 destroys the last two rows and
// gives the first three their new items; going from 3 to 5 appends two rows first.
void ItemsControl::DataBind() {
  const int count = ItemsCount();
  while (static_cast<int>(m_itemContainers.size()) > count) {
    if (ItemContainer* row = m_itemContainers.back().Get()) {
      // Deactivating first hides the row at once, whenever Destroy takes effect.
      row->SceneObject()->SetActive(false);
      Destroy(row->SceneObject());
    }
    m_itemContainers.pop_back();
  }
  while (static_cast<int>(m_itemContainers.size()) < count)
    InstantiateItemContainer(static_cast<int>(m_itemContainers.size()));
  // m_items is dereferenced without a test here, which relies on ItemsCount being 0 while the list
  // is null.
  for (int i = 0; i < count; ++i)
    DataBindItem((*m_items)[static_cast<std::size_t>(i)], *m_itemContainers[static_cast<std::size_t>(i)]);
  UpdateSelectedIndex();
}

void ItemsControl::DataBindItem(const Value& item, ItemContainer& row) {
  // Without the lock, setting the row's flag could come back through OnItemSelected or
  // OnItemUnselected and change the selection that is being displayed.
  const VornEngine::ScopedFlag lock(m_selectionLocked);
  row.Item = item;
  row.SetIsSelected(IsItemSelected(item));
}

ItemContainer* ItemsControl::Insert(int index, const Value& item) {
  ItemList& items = MutableItems();
  // Any index is accepted: with 4 items, -2 inserts at the front and 9 appends.
  index = std::clamp(index, 0, static_cast<int>(items.size()));
  items.insert(items.begin() + index, item);
  ItemContainer* row = InstantiateItemContainer(index);
  DataBindItem(item, *row);
  // An insertion above the selected item shifts it; with the selection at 2, inserting at 0 makes
  // the index 3.
  UpdateSelectedIndex();
  return row;
}

void ItemsControl::Remove(const Value& item) { RemoveItems({item}); }

void ItemsControl::RemoveAt(int index) {
  if (index < 0 || index >= ItemsCount()) {
    throw VornEngine::ArgumentOutOfRangeException("Index was out of range: " + std::to_string(index), "index");
  }
  // The reference points into m_items, but Remove copies the item into a new list before
  // DestroyItem erases it there.
  Remove((*m_items)[static_cast<std::size_t>(index)]);
}

void ItemsControl::RemoveSelectedItems() {
  if (m_selectedItems && !m_selectedItems->empty()) RemoveItems(*m_selectedItems);
}

// Takes the list by value because RemoveSelectedItems passes m_selectedItems, which DestroyItem
// shrinks while the loop below runs. Every removal method here comes through this one, so
// ItemsRemoving can narrow or cancel each of them.
void ItemsControl::RemoveItems(ItemList items) {
  ItemsCancelArgs args{std::move(items)};
  ItemsRemoving.Raise(this, args);
  if (!args.Items || args.Items->empty()) return;
  for (const Value& item : *args.Items) {
    // Skips entries that are not in the list, such as one a handler added or one already removed
    // earlier in the loop.
    if (IndexOf(item) >= 0) DestroyItem(item);
  }
  ItemsRemovedArgs removed{*args.Items};
  ItemsRemoved.Raise(this, removed);
}

void ItemsControl::DestroyItem(const Value& item) {
  // This can leave m_selectedItems present but empty, which is why its readers test for both null
  // and empty. SelectionChanged is not raised for a selection that shrinks this way.
  if (m_selectedItems && m_selectedItemsHS.erase(item) > 0) std::erase(*m_selectedItems, item);
  // The row is found through the item's position in m_items, so this has to come before the item
  // is erased below.
  if (ItemContainer* row = GetItemContainer(item)) {
    std::erase_if(m_itemContainers, [&](const VornEngine::Ref<ItemContainer>& r) { return r == row; });
    row->SceneObject()->SetActive(false);
    Destroy(row->SceneObject());
  }
  if (m_items) std::erase(*m_items, item);
  UpdateSelectedIndex();
}

int ItemsControl::RowIndex(const ItemContainer& row) const {
  for (std::size_t i = 0; i < m_itemContainers.size(); ++i) {
    if (m_itemContainers[i].Get() == &row) return static_cast<int>(i);
  }
  return -1;
}

// Rows and items share positions: moving one moves the other.
void ItemsControl::MoveRow(ItemContainer& row, int position) {
  // The position counts in the list after the row has been taken out. With A B C D, moving B to 2
  // first leaves A C D and then gives A C B D.
  const int from = RowIndex(row);
  if (from < 0) return;
  ItemList& items = MutableItems();
  // Copied, because the erase below destroys the element.
  const Value item = items[static_cast<std::size_t>(from)];
  m_itemContainers.erase(m_itemContainers.begin() + from);
  items.erase(items.begin() + from);
  position = std::clamp(position, 0, static_cast<int>(m_itemContainers.size()));
  m_itemContainers.insert(m_itemContainers.begin() + position, &row);
  items.insert(items.begin() + position, item);
  row.Transform()->SetSiblingIndex(position);
}

void ItemsControl::SetIndex(const Value& item, int index) {
  if (ItemContainer* row = GetItemContainer(item)) MoveRow(*row, index);
  // Any move can shift the selected item, not just a move of that item itself.
  UpdateSelectedIndex();
}

// Places the row directly after the target, allowing for the gap its removal leaves. In A B C D, A
// after C has r = 0 < t = 2 and goes to 2, giving B C A D; D after B has r = 3 > t = 1 and goes to
// 2, giving A B D C.
void ItemsControl::SetNextSibling(ItemContainer& target, ItemContainer& row) {
  const int t = RowIndex(target);
  const int r = RowIndex(row);
  if (t < 0 || r < 0 || t == r) return;
  MoveRow(row, r < t ? t : t + 1);
}

// The mirror case: in A B C D, A before C goes to t - 1 = 1, giving B A C D, while D before B goes
// to t = 1, giving A D B C. A row that is its own target stays put.
void ItemsControl::SetPrevSibling(ItemContainer& target, ItemContainer& row) {
  const int t = RowIndex(target);
  const int r = RowIndex(row);
  if (t < 0 || r < 0 || t == r) return;
  MoveRow(row, r < t ? t - 1 : t);
}

// ---- Queries ----

int ItemsControl::IndexOf(const Value& item) const {
  if (!m_items || item.IsEmpty()) return -1;
  // A linear search that finds the first of several equal items.
  const auto found = std::find(m_items->begin(), m_items->end(), item);
  return found == m_items->end() ? -1 : static_cast<int>(found - m_items->begin());
}

bool ItemsControl::IsItemSelected(const Value& item) const { return m_selectedItemsHS.contains(item); }

// Works through the shared position, so it gives the right row just as long as both lists are in
// step.
ItemContainer* ItemsControl::GetItemContainer(const Value& item) const {
  const int index = IndexOf(item);
  return index < 0 ? nullptr : GetItemContainer(index);
}

ItemContainer* ItemsControl::GetItemContainer(int siblingIndex) const {
  if (siblingIndex < 0 || siblingIndex >= static_cast<int>(m_itemContainers.size())) return nullptr;
  return m_itemContainers[static_cast<std::size_t>(siblingIndex)].Get();
}

ItemContainer* ItemsControl::LastItemContainer() const {
  return m_itemContainers.empty() ? nullptr : m_itemContainers.back().Get();
}

Value ItemsControl::DropTarget() const { return m_dropTarget ? m_dropTarget->Item : Value(); }

ItemDropAction ItemsControl::MarkerAction() const {
  const ItemDropMarker* marker = m_dropMarker.Get();
  return marker ? marker->Action() : ItemDropAction::None;
}

ItemDropAction ItemsControl::DropAction() const { return MarkerAction(); }

ItemList ItemsControl::ItemsOf(const Rows& rows) const {
  ItemList items;
  for (const auto& row : rows) {
    if (row) items.push_back(row->Item);
  }
  return items;
}

ItemArgs ItemsControl::ArgsOf(const ItemContainer& row, PointerEventData& eventData) const {
  return ItemArgs({row.Item}, &eventData);
}

// ---- Selection ----

Value ItemsControl::SelectedItem() const {
  // The first entry is the selected item and also the fixed end from which SelectRange spans.
  return m_selectedItems && !m_selectedItems->empty() ? m_selectedItems->front() : Value();
}

// Refreshes the cached index and row; needed after each change to items, rows or selection. With
// nothing selected, or a selected item that is not in the list, they become -1 and null.
void ItemsControl::UpdateSelectedIndex() {
  m_selectedIndex = IndexOf(SelectedItem());
  m_selectedItemContainer = GetItemContainer(SelectedItem());
}

// Call with m_selectionLocked held, as both selection setters do; items without a row are passed
// over.
void ItemsControl::MarkRow(const Value& item, bool selected) {
  if (ItemContainer* row = GetItemContainer(item)) row->SetIsSelected(selected);
}

void ItemsControl::SetSelectedItems(const std::optional<ItemList>& items) {
  // Ignores calls made while a selection change is under way. The lock below lasts until the
  // method returns, so a SelectionChanged handler that calls this has no effect.
  if (m_selectionLocked) return;
  const VornEngine::ScopedFlag lock(m_selectionLocked);
  ItemList now;
  if (items) {
    for (const Value& item : *items) {
      if (!item.IsEmpty()) now.push_back(item);
    }
  }
  // The set serves the membership tests; the list beside it keeps the caller's order, which
  // decides what SelectedItem is.
  const std::unordered_set<Value> nowSet(now.begin(), now.end());
  ItemList left;
  if (m_selectedItems) {
    for (const Value& item : *m_selectedItems) {
      if (!nowSet.contains(item)) left.push_back(item);
    }
  }
  for (const Value& item : left) MarkRow(item, false);
  for (const Value& item : now) MarkRow(item, true);
  m_selectedItemsHS = nowSet;
  // An empty selection is stored as null. The list is copied here because the event arguments take
  // over now and left afterwards.
  m_selectedItems = now.empty() ? std::nullopt : std::optional<ItemList>(now);
  UpdateSelectedIndex();
  SelectionChangedArgs args(std::move(left), std::move(now));
  SelectionChanged.Raise(this, args);
}

void ItemsControl::SetSelectedIndex(int index) {
  // The index is that of the first selected item, so a multiple selection starting at this index
  // is left whole. OnItemPointerUp clears the selection beforehand for that reason.
  if (index == m_selectedIndex) return;
  const VornEngine::ScopedFlag lock(m_selectionLocked);
  ItemList left = m_selectedItems ? *m_selectedItems : ItemList{};
  for (const Value& item : left) MarkRow(item, false);
  ItemList now;
  // An index outside the list, such as -1, selects nothing and so clears the selection.
  if (index >= 0 && index < ItemsCount()) now.push_back((*m_items)[static_cast<std::size_t>(index)]);
  if (!now.empty()) {
    // An item that stays selected is not reported as having left.
    std::erase(left, now.front());
    MarkRow(now.front(), true);
  }
  m_selectedItemsHS = std::unordered_set<Value>(now.begin(), now.end());
  m_selectedItems = now.empty() ? std::nullopt : std::optional<ItemList>(now);
  UpdateSelectedIndex();
  SelectionChangedArgs args(std::move(left), std::move(now));
  SelectionChanged.Raise(this, args);
}

void ItemsControl::SelectRange(const ItemContainer& row) {
  if (SelectedItemsCount() == 0) {
    SetSelectedIndex(IndexOf(row.Item));
    return;
  }
  const int a = IndexOf(SelectedItem());
  const int c = IndexOf(row.Item);
  // The anchor goes first, so it remains SelectedItem and the next range starts from it again.
  // With the anchor at 4, a row at 2 gives items 4, 2, 3 and a row at 6 gives 4, 5, 6; one of the
  // two loops is always empty. If either item is not in the list, the anchor alone stays selected.
  ItemList list{SelectedItem()};
  for (int i = c; i >= 0 && i < a; ++i) list.push_back((*m_items)[static_cast<std::size_t>(i)]);
  for (int i = a + 1; a >= 0 && i <= c; ++i) list.push_back((*m_items)[static_cast<std::size_t>(i)]);
  SetSelectedItems(list);
}

// A press selects an unselected row at once, so that a plain release can narrow a multiple selection to it.
void ItemsControl::Select(ItemContainer& row) {
  if (Held(RangeselectKey)) {
    SelectRange(row);
  } else if (Held(MultiselectKey)) {
    // Just the row's flag changes here; m_selectedItems follows in OnItemSelected or
    // OnItemUnselected when the row reports it.
    row.SetIsSelected(!row.IsSelected());
  } else {
    row.SetIsSelected(true);
  }
}

void ItemsControl::OnItemSelected(Object* sender) {
  const ItemContainer* row = OwnRow(sender);
  // While the lock is held the control itself is marking rows, and its lists are already being
  // updated.
  if (!row || m_selectionLocked) return;
  if (Held(MultiselectKey)) {
    ItemList list = m_selectedItems ? *m_selectedItems : ItemList{};
    list.push_back(row->Item);
    SetSelectedItems(list);
  } else if (Held(RangeselectKey)) {
    SelectRange(*row);
  } else {
    SetSelectedIndex(IndexOf(row->Item));
  }
}

void ItemsControl::OnItemUnselected(Object* sender) {
  const ItemContainer* row = OwnRow(sender);
  if (!row || m_selectionLocked) return;
  ItemList list = m_selectedItems ? *m_selectedItems : ItemList{};
  std::erase(list, row->Item);
  SetSelectedItems(list);
}

void ItemsControl::OnItemPointerDown(Object* sender, PointerEventData& eventData) {
  ItemContainer* row = OwnRow(sender);
  if (!row || m_externalDragOperation) return;
  if (ItemDropMarker* marker = m_dropMarker.Get()) marker->SetTraget(nullptr);
  // A leftover drag would make OnItemPointerUp and the click handlers ignore this press.
  m_dragItems.reset();
  m_isDropInProgress = false;
  if (!SelectOnPointerUp) Select(*row);
  ItemArgs args = ArgsOf(*row, eventData);
  ItemPointerDown.Raise(this, args);
}

void ItemsControl::OnItemPointerUp(Object* sender, PointerEventData& eventData) {
  ItemContainer* row = OwnRow(sender);
  // With m_dragItems set, the release ends a drag and is not a click, so the selection stays.
  if (!row || m_dragItems || m_externalDragOperation) return;
  if (SelectOnPointerUp) {
    if (!m_isDropInProgress) Select(*row);
  } else if (!Held(MultiselectKey) && !Held(RangeselectKey) && SelectedItemsCount() >= 2) {
    // Needed when the row is the first one selected. With 3, 5 and 7 selected and a release on 3,
    // the cached index is already 3 and SetSelectedIndex would return at once; clearing makes it
    // -1, so 3 is then selected alone. SelectionChanged is raised twice in this case.
    if (row->Item == SelectedItem()) SetSelectedItems(std::nullopt);
    SetSelectedIndex(IndexOf(row->Item));
  }
  ItemArgs args = ArgsOf(*row, eventData);
  ItemPointerUp.Raise(this, args);
}

void ItemsControl::OnItemContextMenu(Object* sender, PointerEventData& eventData) {
  const ItemContainer* row = OwnRow(sender);
  if (!row || m_dragItems || !row->RectTransform()) return;
  // The pointer must still be over the row, so pressing on it and moving off raises no menu.
  if (!VornEngine::UI::RectTransformUtility::RectangleContainsScreenPoint(*row->RectTransform(), eventData.Position(),
                                                                          eventData.PressEventCamera())) {
    return;
  }
  ItemArgs args = ArgsOf(*row, eventData);
  ItemContextMenu.Raise(this, args);
}

void ItemsControl::OnItemDoubleClick(Object* sender, PointerEventData& eventData) {
  const ItemContainer* row = OwnRow(sender);
  if (!row || m_dragItems) return;
  ItemArgs args = ArgsOf(*row, eventData);
  ItemDoubleClick.Raise(this, args);
}

// ---- Drag and drop ----

void ItemsControl::OnItemPointerEnter(Object* sender, PointerEventData& eventData) {
  ItemContainer* row = OwnRow(sender);
  if (!row) return;
  // Tracked without a drag as well, because OnItemBeginDrag and ExternalBeginDrag read it as they
  // start.
  m_dropTarget = row;
  // No marker while the list scrolls by itself and rows pass under the pointer.
  if ((m_dragItems || m_externalDragOperation) && m_scrollDir == ScrollDir::None) {
    if (ItemDropMarker* marker = m_dropMarker.Get()) marker->SetTraget(row);
  }
  ItemArgs args = ArgsOf(*row, eventData);
  ItemPointerEnter.Raise(this, args);
}

void ItemsControl::OnItemPointerExit(Object* sender, PointerEventData& eventData) {
  const ItemContainer* row = OwnRow(sender);
  if (!row) return;
  // Cleared whichever row was left, so leaving one row has to be reported before entering the
  // next.
  m_dropTarget = nullptr;
  if (ItemDropMarker* marker = m_dropMarker.Get(); marker && (m_dragItems || m_externalDragOperation)) {
    marker->SetTraget(nullptr);
  }
  ItemArgs args = ArgsOf(*row, eventData);
  ItemPointerExit.Raise(this, args);
}

// The pressed row's selection drags every selected row, in display order; an unselected row drags alone.
void ItemsControl::OnItemBeginDrag(Object* sender, PointerEventData& eventData) {
  ItemContainer* row = OwnRow(sender);
  if (!row) return;
  if (ItemDropMarker* marker = m_dropMarker.Get(); marker && m_dropTarget) {
    marker->SetTraget(m_dropTarget.Get());
    marker->SetPosition(eventData.Position());
  }
  Rows dragged;
  if (row->IsSelected()) {
    for (const auto& candidate : m_itemContainers) {
      if (candidate && IsItemSelected(candidate->Item)) dragged.push_back(candidate);
    }
  } else {
    dragged.emplace_back(row);
  }
  // From here until EndDrag, releases, context menus and double clicks on rows are ignored.
  m_dragItems = std::move(dragged);
  ItemArgs args(ItemsOf(*m_dragItems), &eventData);
  ItemBeginDrag.Raise(this, args);
}

void ItemsControl::OnItemDrag(Object* sender, PointerEventData& eventData) {
  if (!OwnRow(sender)) return;
  if (ItemDropMarker* marker = m_dropMarker.Get(); marker && CanDrag && m_dropTarget) {
    marker->SetPosition(eventData.Position());
  }
  UpdateScrollDirection(eventData.Position());
}

void ItemsControl::UpdateScrollDirection(VornEngine::Vector2 position) {
  // Starts from None, so moving back inside the viewport stops the scrolling.
  m_scrollDir = ScrollDir::None;
  const VornEngine::UI::ScrollRect* scroll = m_scrollRect.Get();
  if (!CanScroll() || !scroll || !scroll->Viewport()) return;
  const RectTransform& viewport = *scroll->Viewport();
  // An overlay canvas is converted with a null camera; having no canvas counts as overlay.
  const bool overlay = !m_canvas || m_canvas->GetRenderMode() == VornEngine::UI::RenderMode::ScreenSpaceOverlay;
  VornEngine::Vector2 local;
  if (!VornEngine::UI::RectTransformUtility::ScreenPointToLocalPointInRectangle(
          viewport, position, overlay ? nullptr : Camera.Get(), local)) {
    return;
  }
  const VornEngine::Rect rect = viewport.Rect();
  // Above and below are tested before the sides, so a corner scrolls vertically. With y from -150
  // to 150 and x from -200 to 200, the point (-210, 160) gives Up, not Left.
  if (local.y > rect.YMax()) {
    m_scrollDir = ScrollDir::Up;
  } else if (local.y < rect.y) {
    m_scrollDir = ScrollDir::Down;
  } else if (local.x < rect.x) {
    m_scrollDir = ScrollDir::Left;
  } else if (local.x > rect.XMax()) {
    m_scrollDir = ScrollDir::Right;
  }
  if (m_scrollDir == ScrollDir::Up || m_scrollDir == ScrollDir::Down) {
    // Hiding the marker also sets its action to None, so a drop at this moment moves no rows.
    if (ItemDropMarker* marker = m_dropMarker.Get()) marker->SetTraget(nullptr);
  }
}

void ItemsControl::OnItemDrop(Object* sender, PointerEventData& eventData) {
  ItemContainer* row = OwnRow(sender);
  if (!row) return;
  // Must run before EndDrag, which forgets the dragged rows and resets the marker's action. The
  // row's own EndDrag event may follow; by then m_dragItems is empty and ItemEndDrag is not raised
  // again.
  ApplyDrop(m_dropTarget.Get(), eventData, true);
  EndDrag(eventData);
}

void ItemsControl::OnItemEndDrag(Object* sender, PointerEventData& eventData) {
  if (OwnRow(sender)) EndDrag(eventData);
}

// A drop missing a part names it and moves nothing.
void ItemsControl::ApplyDrop(ItemContainer* target, PointerEventData& eventData, bool askFirst) {
  const VornEngine::ScopedFlag dropping(m_isDropInProgress);
  // A copy, so handlers that end the drag do not take the rows away from the steps below.
  const Rows dragged = m_dragItems ? *m_dragItems : Rows{};
  // A null target passes this test and is named in the warning below. With a target but no dragged
  // rows it returns here without a warning.
  if (!CanDrop(dragged, target)) return;
  // Read before ItemBeginDrop is raised, so hiding the marker in a handler does not change the
  // action.
  const ItemDropAction action = MarkerAction();
  if (askFirst) {
    ItemDropCancelArgs ask(ItemsOf(dragged), target ? target->Item : Value(), action, false, &eventData);
    ItemBeginDrop.Raise(this, ask);
    if (ask.Cancel) return;
  }
  const char* missing = !m_dragItems    ? "m_dragItems"
                        : !target       ? "m_dropTarget"
                        : !m_dropMarker ? "m_dropMarker"
                                        : nullptr;
  if (missing) {
    VornEngine::Debug::LogWarning(missing);
    return;
  }
  Drop(dragged, target, action);
  ItemDropArgs done(ItemsOf(dragged), target->Item, action, false, &eventData);
  ItemDrop.Raise(this, done);
}

void ItemsControl::EndDrag(PointerEventData& eventData) {
  if (m_dragItems) {
    ItemArgs args(ItemsOf(*m_dragItems), &eventData);
    // Reset before raising, so a handler sees no drag under way and a second call does not raise
    // the event again.
    m_dragItems.reset();
    ItemEndDrag.Raise(this, args);
  }
  if (ItemDropMarker* marker = m_dropMarker.Get()) marker->SetTraget(nullptr);
  m_scrollDir = ScrollDir::None;
}

void ItemsControl::OnDrop(PointerEventData& eventData) {
  if (!CanReorder) return;
  if (m_dragItems) {
    // A drop on the control itself, not on a row, goes after the last row. If that row is among
    // those dragged, CanDrop refuses and nothing moves.
    ItemContainer* last = LastItemContainer();
    if (!last) return;
    if (ItemDropMarker* marker = m_dropMarker.Get()) {
      marker->SetTraget(last);
      // ApplyDrop takes the action from the marker, so it has to be set before that call.
      marker->SetAction(ItemDropAction::SetNextSibling);
    }
    ApplyDrop(last, eventData, false);
    return;
  }
  VornEngine::SceneObject* dragged = eventData.PointerDrag();
  const ItemContainer* outside = dragged ? dragged->GetComponent<ItemContainer>() : nullptr;
  if (!outside || outside->Item.IsEmpty()) return;
  // A row dragged from elsewhere is just announced, with an empty target; nothing is inserted
  // here, so adding the item is up to the handler.
  ItemDropArgs args({outside->Item}, Value(), ItemDropAction::SetLastChild, true, &eventData);
  ItemDrop.Raise(this, args);
}

bool ItemsControl::CanDrop(const Rows& dragItems, const ItemContainer* dropTarget) const {
  if (!dropTarget) return true;
  if (dragItems.empty()) return false;
  // Refuses a target that is one of the dragged rows, as a row has no place relative to itself.
  return std::none_of(dragItems.begin(), dragItems.end(), [&](const auto& row) { return row.Get() == dropTarget; });
}

void ItemsControl::Drop(const Rows& dragItems, ItemContainer* dropTarget, ItemDropAction action) {
  if (!dropTarget) return;
  if (action == ItemDropAction::SetNextSibling) {
    // Each row lands directly after the target and pushes earlier ones down, so going backwards
    // keeps their order. In A B C D, dropping A and B after D gives A C D B, then C D A B.
    for (auto it = dragItems.rbegin(); it != dragItems.rend(); ++it) {
      if (*it) SetNextSibling(*dropTarget, **it);
    }
  } else if (action == ItemDropAction::SetPrevSibling) {
    // Here forward order is right: dropping C and D before A gives C A B D, then C D A B.
    for (const auto& row : dragItems) {
      if (row) SetPrevSibling(*dropTarget, *row);
    }
  }
  UpdateSelectedIndex();
}

void ItemsControl::ExternalBeginDrag(VornEngine::Vector3 position) {
  if (!CanDrag) return;
  // While this is set, presses and releases on rows are ignored, and entering or leaving rows
  // moves the marker as in an internal drag.
  m_externalDragOperation = true;
  if (ItemDropMarker* marker = m_dropMarker.Get(); marker && m_dropTarget) {
    marker->SetTraget(m_dropTarget.Get());
    marker->SetPosition({position.x, position.y});
  }
}

void ItemsControl::ExternalItemDrag(VornEngine::Vector3 position) {
  if (ItemDropMarker* marker = m_dropMarker.Get(); marker && m_externalDragOperation && m_dropTarget) {
    marker->SetPosition({position.x, position.y});
  }
}

// Ends the external drag without moving anything. Hiding the marker resets its action, so a caller
// that needs DropAction has to read it before this call.
void ItemsControl::ExternalItemDrop() {
  m_externalDragOperation = false;
  if (ItemDropMarker* marker = m_dropMarker.Get()) marker->SetTraget(nullptr);
}

}  // namespace Arbelt::UIControls
