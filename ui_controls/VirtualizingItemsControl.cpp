/*
 * Runs a list whose rows exist only for part of its items: the scroll rect holds the item list and
 * the pooled rows, while this control keeps a record per item and the selection. Input reaches it
 * from the class-wide row events, from its own pointer handlers and from keys polled each frame,
 * and ends in SetSelectedIndex or SetSelectedItems. Those update records, rows and selection
 * together under a lock, then raise SelectionChanged. Records must exist before the scroll rect
 * learns of an item, because binding a row to an item without one throws.
 */
#include "ui_controls/VirtualizingItemsControl.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Debug.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/ScopedFlag.h"
#include "platform/engine/YieldInstructions.h"
#include "ui_controls/InputProvider.h"
#include "ui_controls/PointerEnterExitListener.h"
#include "ui_controls/RectTransformChangeListener.h"
#include "ui_controls/VirtualizingItemContainer.h"
#include "ui_controls/VirtualizingItemDropMarker.h"
#include "ui_controls/VirtualizingItemsControlInputProvider.h"
#include "ui_controls/VirtualizingScrollRect.h"

namespace Arbelt::UIControls {

using Reflection::Value;
using VornEngine::Object;
using VornEngine::UI::PointerEventData;
using Row = VirtualizingItemContainer;

namespace {

constexpr float kHoldDelay = 0.5f;
constexpr float kFirstRepeat = 0.4f;
constexpr float kRepeat = 0.05f;

bool IsZeroAxis(float value) { return std::abs(value) < 8.0f * VornEngine::Mathf::Epsilon; }

// Sizes equal by a millionth of the larger magnitude.
bool SameSize(float a, float b) { return VornEngine::Mathf::Approximately(a, b); }
}  // namespace

// Copies the settings, the input provider and the event system; items, records, selection and
// event subscriptions stay as they are.
VirtualizingItemsControl& VirtualizingItemsControl::operator=(const VirtualizingItemsControl& other) {
  Selectable::operator=(other);
  SelectOnPointerUp = other.SelectOnPointerUp;
  SelectUsingLeftButtonOnly = other.SelectUsingLeftButtonOnly;
  CanUnselectAll = other.CanUnselectAll;
  CanSelectAll = other.CanSelectAll;
  CanMultiSelect = other.CanMultiSelect;
  CanEdit = other.CanEdit;
  CanRemove = other.CanRemove;
  CanDrag = other.CanDrag;
  CanReorder = other.CanReorder;
  ExpandChildrenWidth = other.ExpandChildrenWidth;
  ExpandChildrenHeight = other.ExpandChildrenHeight;
  Camera = other.Camera;
  ScrollSpeed = other.ScrollSpeed;
  ScrollMargin = other.ScrollMargin;
  ScrollPadding = other.ScrollPadding;
  m_inputProvider = other.m_inputProvider;
  m_eventSystem = other.m_eventSystem;
  return *this;
}

// ---- Lifecycle ----

void VirtualizingItemsControl::OnCreate() {
  // Without a scroll rect creation stops here: nothing is subscribed and OnCreateOverride is not
  // called.
  VirtualizingScrollRect* scroll = GetComponent<VirtualizingScrollRect>();
  if (!scroll) {
    VornEngine::Debug::LogError("Scroll Rect is required");
    return;
  }
  m_scrollRect = scroll;
  scroll->ItemDataBinding.Subscribe(
      VirtualizingScrollRect::DataBindAction::Bind(this, &VirtualizingItemsControl::OnScrollRectItemDataBinding));
  scroll->ItemsChanged.Subscribe(Notice::Handler::Bind(this, &VirtualizingItemsControl::OnScrollRectItemsChanged));
  m_dropMarker = SceneObject()->GetComponentInChildren<VirtualizingItemDropMarker>(true);
  if (auto* listener = SceneObject()->GetComponentInChildren<RectTransformChangeListener>()) {
    m_rtcListener = listener;
    listener->RectTransformChanged.Subscribe(
        VornEngine::Event<>::Handler::Bind(this, &VirtualizingItemsControl::OnViewportChanged));
  }
  if (auto* listener = SceneObject()->GetComponentInChildren<PointerEnterExitListener>()) {
    m_pointerEventsListener = listener;
    listener->PointerEnter.Subscribe(
        PointerEvent::Handler::Bind(this, &VirtualizingItemsControl::OnViewportPointerEnter));
    listener->PointerExit.Subscribe(
        PointerEvent::Handler::Bind(this, &VirtualizingItemsControl::OnViewportPointerExit));
  }
  // A camera set beforehand is kept; otherwise the parent canvas supplies its own.
  if (!Camera) {
    if (const auto* canvas = SceneObject()->GetComponentInParent<VornEngine::UI::Canvas>())
      Camera = canvas->WorldCamera();
  }
  // Remembered so that OnUpdate notices later changes of CanDrag, which is a plain field that
  // raises nothing.
  m_prevCanDrag = CanDrag;
  ApplyCanDrag();
  OnCreateOverride();
}

void VirtualizingItemsControl::OnFirstFrame() {
  if (!m_eventSystem) m_eventSystem = VornEngine::UI::EventSystem::Current();
  // A provider already assigned wins, then one found on this object; the control creates its own
  // only when both are missing.
  if (!m_inputProvider) {
    UIControls::InputProvider* provider = GetComponent<UIControls::InputProvider>();
    m_inputProvider = provider ? provider : CreateInputProviderOverride();
  }
  m_canvas = SceneObject()->GetComponentInParent<VornEngine::UI::Canvas>();
  m_canvasGroup = SceneObject()->GetComponentInParent<VornEngine::UI::CanvasGroup>();
  OnFirstFrameOverride();
}

UIControls::InputProvider* VirtualizingItemsControl::CreateInputProviderOverride() {
  return SceneObject()->AddComponent<VirtualizingItemsControlInputProvider>();
}

void VirtualizingItemsControl::OnEnable() {
  Selectable::OnEnable();
  // The row events are shared by all rows, so the control listens only while it is enabled.
  ListenToRows(true);
  OnEnableOverride();
}

void VirtualizingItemsControl::OnDisable() {
  Selectable::OnDisable();
  ListenToRows(false);
  // Goes through the setter so that listeners of IsFocusedChanged learn of the loss.
  SetIsFocused(false);
  OnDisableOverride();
  StopRoutine(m_holdStep);
  m_holdStep = {};
}

void VirtualizingItemsControl::OnDestroy() {
  // The references are tested because the scroll rect and the listeners may already be gone. Each
  // handler is bound again from the same object and method, which is how Unsubscribe finds the one
  // to take away.
  if (VirtualizingScrollRect* scroll = m_scrollRect.Get()) {
    scroll->ItemDataBinding.Unsubscribe(
        VirtualizingScrollRect::DataBindAction::Bind(this, &VirtualizingItemsControl::OnScrollRectItemDataBinding));
    scroll->ItemsChanged.Unsubscribe(Notice::Handler::Bind(this, &VirtualizingItemsControl::OnScrollRectItemsChanged));
  }
  if (RectTransformChangeListener* listener = m_rtcListener.Get()) {
    listener->RectTransformChanged.Unsubscribe(
        VornEngine::Event<>::Handler::Bind(this, &VirtualizingItemsControl::OnViewportChanged));
  }
  if (PointerEnterExitListener* listener = m_pointerEventsListener.Get()) {
    listener->PointerEnter.Unsubscribe(
        PointerEvent::Handler::Bind(this, &VirtualizingItemsControl::OnViewportPointerEnter));
    listener->PointerExit.Unsubscribe(
        PointerEvent::Handler::Bind(this, &VirtualizingItemsControl::OnViewportPointerExit));
  }
  OnDestroyOverride();
  m_scrollRect = nullptr;
  m_rtcListener = nullptr;
  m_pointerEventsListener = nullptr;
}

// One table serves both directions, so an event added here is both subscribed and unsubscribed; a
// handler left behind would be called on a destroyed control.
void VirtualizingItemsControl::ListenToRows(bool listen) {
  using RowEvent = Row::RowEvent;
  using PointerRowEvent = Row::VirtualizingItemEventHandler;
  const auto notice = [&](RowEvent& event, void (VirtualizingItemsControl::*method)(Object*)) {
    const auto handler = RowEvent::Handler::Bind(this, method);
    listen ? static_cast<void>(event.Subscribe(handler)) : event.Unsubscribe(handler);
  };
  const auto gesture = [&](PointerRowEvent& event,
                           void (VirtualizingItemsControl::*method)(Object*, PointerEventData&)) {
    const auto handler = PointerRowEvent::Handler::Bind(this, method);
    listen ? static_cast<void>(event.Subscribe(handler)) : event.Unsubscribe(handler);
  };
  notice(Row::Selected, &VirtualizingItemsControl::OnItemSelected);
  notice(Row::Unselected, &VirtualizingItemsControl::OnItemUnselected);
  gesture(Row::PointerUp, &VirtualizingItemsControl::OnItemPointerUp);
  gesture(Row::Hold, &VirtualizingItemsControl::OnItemHold);
  gesture(Row::PointerDown, &VirtualizingItemsControl::OnItemPointerDown);
  gesture(Row::PointerEnter, &VirtualizingItemsControl::OnItemPointerEnter);
  gesture(Row::PointerExit, &VirtualizingItemsControl::OnItemPointerExit);
  gesture(Row::DoubleClick, &VirtualizingItemsControl::OnItemDoubleClick);
  gesture(Row::Click, &VirtualizingItemsControl::OnItemClick);
  notice(Row::BeginEdit, &VirtualizingItemsControl::OnItemBeginEdit);
  notice(Row::EndEdit, &VirtualizingItemsControl::OnItemEndEdit);
  gesture(Row::BeginDrag, &VirtualizingItemsControl::OnItemBeginDrag);
  gesture(Row::Drag, &VirtualizingItemsControl::OnItemDrag);
  gesture(Row::Drop, &VirtualizingItemsControl::OnItemDrop);
  gesture(Row::EndDrag, &VirtualizingItemsControl::OnItemEndDrag);
}

// Every control hears the events of all rows, so a row counts as its own only when it lies under
// this control's scroll rect.
bool VirtualizingItemsControl::CanHandleEvent(const Object* sender) const {
  const auto* row = dynamic_cast<const Row*>(sender);
  const VirtualizingScrollRect* scroll = m_scrollRect.Get();
  return row && scroll && scroll->IsParentOf(row->Transform());
}

// Compares the record's address, not just its item: a record of an equal item from another control
// is refused.
bool VirtualizingItemsControl::CanHandleEvent(const ItemContainerData* data) const {
  if (!data) return false;
  const auto found = m_itemContainerData.find(data->Item);
  return found != m_itemContainerData.end() && found->second.get() == data;
}

// The plain cast relies on CanHandleEvent having checked the type. Handlers start with this and
// leave on null.
Row* VirtualizingItemsControl::OwnRow(Object* sender) const {
  return CanHandleEvent(sender) ? static_cast<Row*>(sender) : nullptr;
}

// ---- Each frame ----

void VirtualizingItemsControl::OnUpdate() {
  // A canvas group that is not interactable halts keys, scrolling and the CanDrag check alike.
  if (const VornEngine::UI::CanvasGroup* group = m_canvasGroup.Get(); group && !group->Interactable()) return;
  if (m_scrollDir != ScrollDir::None) ScrollStep();
  if (m_inputProvider && m_isSelected) {
    HandleKeys();
    if (m_isFocused) HandleArrows();
  }
  // The rows get a changed switch here, within a frame of the change; rows bound later read it in
  // DataBindItem.
  if (CanDrag != m_prevCanDrag) {
    ApplyCanDrag();
    m_prevCanDrag = CanDrag;
  }
  OnUpdateOverride();
}

// At most one action runs per frame, in the order of the tests: delete wins over select all, then
// submit, then cancel.
void VirtualizingItemsControl::HandleKeys() {
  const UIControls::InputProvider& input = *m_inputProvider;
  if (input.IsDeleteButtonDown() && CanRemove) {
    RemoveSelectedItems();
  } else if (input.IsSelectAllButtonDown() && input.IsFunctionalButtonPressed() && CanSelectAll) {
    // Passes a copy, since the scroll rect goes on owning its list. With no list the selection
    // becomes null.
    SetSelectedItems(Items() ? std::optional<ItemList>(*Items()) : std::nullopt);
  } else if (input.IsSubmitButtonDown()) {
    // Submit toggles the focus, and the event is raised only when the toggle leaves the control
    // unfocused. The first press thus enters the list and the second confirms.
    SetIsFocused(!m_isFocused);
    if (!m_isFocused) Submit.Raise(this);
  } else if (input.IsCancelButtonDown()) {
    // Brings back the selection saved when the control became selected, undoing what the arrows
    // changed since.
    SetSelectedItems(m_selectionBackup);
    SetIsFocused(false);
    Cancel.Raise(this);
  }
}

// The step runs in the frame an arrow goes down, 0.4 s later, then every 0.05 s while it is held.
void VirtualizingItemsControl::HandleArrows() {
  const UIControls::InputProvider& input = *m_inputProvider;
  const float now = VornEngine::Time::SinceStart();
  if (!IsZeroAxis(input.VerticalAxis())) {
    // The vertical axis goes first, so horizontal input is ignored while it is in use. A new press
    // replaces the repeater, which restarts the 0.4 s wait.
    if (input.IsVerticalButtonDown()) m_repeater.emplace(now, 0.0f, kFirstRepeat, kRepeat, [this] { VerticalStep(); });
  } else if (IsZeroAxis(input.HorizontalAxis())) {
    // Both axes are at rest: without this the repeater would go on stepping after the key was
    // released.
    m_repeater.reset();
    return;
  } else if (m_scrollRect->UseGrid()) {
    if (input.IsHorizontalButtonDown()) {
      m_repeater.emplace(now, 0.0f, kFirstRepeat, kRepeat, [this] { HorizontalStep(); });
    }
  } else {
    // Without a grid there is nothing beside a row. Leaving here also keeps a repeater of an
    // earlier vertical press from firing.
    return;
  }
  if (m_repeater) m_repeater->Repeat(now);
}

void VirtualizingItemsControl::VerticalStep() {
  VirtualizingScrollRect& scroll = *m_scrollRect;
  const int g = scroll.ContainersPerGroup();
  const int s = SelectedIndex();
  // A call rather than a stored value, because the first index must be read again after each
  // scroll.
  const auto firstShown = [&] { return scroll.Index(); };
  if (m_inputProvider->VerticalAxis() < 0.0f) {
    const int target = s + g;  // with nothing selected: item g - 1
    if (target >= firstShown() + VisibleItemsCount()) {
      // With 3 per group, items 0 to 8 shown and 7 selected, the target is 10. The view is asked
      // to start at 3, and if it then shows 3 to 11, item 10 gets selected.
      scroll.SetRoundedIndex(firstShown() + g);
      // The scroll rect may not have moved as far as asked, for example at the end of the list; a
      // target still out of view is not selected.
      if (target >= firstShown() + VisibleItemsCount()) return;
    }
    // The last group may be partly filled, so the place below can be empty; the selection then
    // stays.
    if (target >= ItemsCount()) return;
    SetSelectedIndex(target);
  } else {
    const int target = s - g;
    if (target < firstShown()) {
      scroll.SetRoundedIndex(firstShown() - g);
      // At the top, item 0 gives the target -1, which stays below the first index unless the view
      // could move there, so the selection is kept.
      if (target < firstShown()) return;
    }
    SetSelectedIndex(target);
  }
}

void VirtualizingItemsControl::HorizontalStep() {
  VirtualizingScrollRect& scroll = *m_scrollRect;
  const int g = scroll.ContainersPerGroup();
  const int s = SelectedIndex();
  if (m_inputProvider->HorizontalAxis() > 0.0f) {
    // Right at the last item stays there rather than selecting past the end.
    if (s >= ItemsCount() - 1) return;
    // Scrolling starts a group ahead of the target: with 3 per group and items 0 to 8 shown,
    // standing on 6 already asks for it, though 7 is in view.
    if (s + g >= scroll.Index() + VisibleItemsCount()) {
      scroll.SetRoundedIndex(scroll.Index() + 1);
      if (s + 1 >= scroll.Index() + VisibleItemsCount()) return;
    }
    SetSelectedIndex(s + 1);
  } else {
    if (scroll.Index() >= s) {
      scroll.SetRoundedIndex(scroll.Index() - 1);
      // If the view could not move back, as on item 0 with the view at its start, the step ends
      // without a change.
      if (scroll.Index() >= s) return;
    }
    SetSelectedIndex(s - 1);
  }
}

// ---- Items ----

const std::shared_ptr<ItemList>& VirtualizingItemsControl::Items() const {
  // Items returns a reference, so the null it gives without a scroll rect needs a lasting object
  // to refer to.
  static const std::shared_ptr<ItemList> none;
  return m_scrollRect ? m_scrollRect->Items() : none;
}

int VirtualizingItemsControl::ItemsCount() const { return m_scrollRect ? m_scrollRect->ItemsCount() : 0; }
int VirtualizingItemsControl::VisibleItemIndex() const { return m_scrollRect ? m_scrollRect->RoundedIndex() : 0; }
int VirtualizingItemsControl::VisibleItemsCount() const { return m_scrollRect ? m_scrollRect->VisibleItemsCount() : 0; }

// A null list empties the control. Otherwise the records are built aside, swapped in, and handed
// to the scroll rect; resetSelection then decides whether the selection is fitted to the new list.
void VirtualizingItemsControl::SetItems(const std::optional<ItemList>& value, bool resetSelection) {
  VirtualizingScrollRect* scroll = m_scrollRect.Get();
  if (!scroll) return;
  if (!value) {
    // Done while the old records and rows still exist, so that they can be unmarked and
    // SelectionChanged reports them.
    SetSelectedItems(std::nullopt);
    scroll->SetItems(nullptr);
    scroll->SetVerticalNormalizedPosition(1.0f);
    scroll->SetHorizontalNormalizedPosition(0.0f);
    m_itemContainerData.clear();
    ItemsInitialized.Raise(this);
    return;
  }
  auto items = std::make_shared<ItemList>();
  items->reserve(value->size());
  ItemRecordMap records;
  records.reserve(value->size());
  // Checked before anything changes: a refused list leaves the control as it was.
  for (const Value& item : *value) {
    // Null items are left out, so the list can end up shorter than the one passed in.
    if (item.IsEmpty()) continue;
    std::shared_ptr<ItemContainerData> record = InstantiateItemContainerData(item);
    // The key points at the item inside the record that is its value, so it lives as long as the
    // entry. A refused emplace means an equal item came earlier.
    if (!records.emplace(&record->Item, record).second) {
      throw VornEngine::ArgumentException("An item with the same key has already been added: " + item.ToText(),
                                          "items");
    }
    items->push_back(item);
  }
  bool keptSelection = false;
  // Keeps the selected items that the new list still has, in the order of the new list: C, A
  // selected and a list A, B, C give A, C, so A becomes the selected item.
  if (resetSelection && m_selectedItemsHS) {
    ItemList kept;
    for (const Value& item : *items) {
      if (m_selectedItemsHS->contains(item)) kept.push_back(item);
    }
    m_selectedItems = std::move(kept);
    m_selectedItemsHS.emplace(m_selectedItems->begin(), m_selectedItems->end());
    keptSelection = true;
  } else if (resetSelection) {
    m_selectedIndex = -1;
  }
  // Must come before the scroll rect gets the list, as the rows it binds look up their records.
  m_itemContainerData = std::move(records);
  scroll->SetItems(items);
  // Computed only now, because IndexOf searches the scroll rect's list, which was the old one
  // until the line above.
  if (keptSelection) m_selectedIndex = m_selectedItems->empty() ? -1 : IndexOf(m_selectedItems->front());
  // A focused control that may not be without a selection falls back to the first item.
  if (resetSelection && !CanUnselectAll && m_isFocused && SelectedItemsCount() == 0 && !items->empty()) {
    SetSelectedIndex(0);
  }
  ItemsInitialized.Raise(this);
}

std::shared_ptr<ItemContainerData> VirtualizingItemsControl::InstantiateItemContainerData(const Value& item) {
  auto record = std::make_shared<ItemContainerData>();
  // The record must hold its item before it enters the map, whose key points at this field.
  record->Item = item;
  return record;
}

// An item already present is neither moved nor doubled; its existing record is returned.
std::shared_ptr<ItemContainerData> VirtualizingItemsControl::Insert(int index, const Value& item) {
  if (item.IsEmpty()) throw VornEngine::ArgumentNullException("An item cannot be null.", "item");
  if (auto present = GetItemContainerData(item)) return present;
  std::shared_ptr<ItemContainerData> record = InstantiateItemContainerData(item);
  m_itemContainerData.emplace(&record->Item, record);
  // Out of range means the nearest end: in a list of 5, -3 becomes 0 and 99 becomes 5.
  index = std::clamp(index, 0, ItemsCount());
  // The selected item moves down with the rest.
  if (SelectedItemsCount() > 0 && m_selectedIndex >= index) ++m_selectedIndex;
  m_scrollRect->InsertItem(index, item, true);
  return record;
}

std::vector<std::shared_ptr<ItemContainerData>> VirtualizingItemsControl::InsertRange(int index, const ItemList& items) {
  // Checks the whole batch before anything changes: one null, already present or repeated item
  // refuses them all.
  std::unordered_set<Value> fresh;
  for (const Value& item : items) {
    if (item.IsEmpty() || GetItemContainerData(item) || !fresh.insert(item).second) {
      throw VornEngine::ArgumentException("Only new items can be inserted together.", "items");
    }
  }
  std::vector<std::shared_ptr<ItemContainerData>> records;
  records.reserve(items.size());
  for (const Value& item : items) {
    records.push_back(InstantiateItemContainerData(item));
    m_itemContainerData.emplace(&records.back()->Item, records.back());
  }
  index = std::clamp(index, 0, ItemsCount());
  // With item 4 selected, inserting three items at 2 moves the index to 7; inserting them at 5
  // leaves it at 4.
  if (SelectedItemsCount() > 0 && m_selectedIndex >= index) m_selectedIndex += static_cast<int>(items.size());
  m_scrollRect->InsertItems(index, items);
  return records;
}

// Items without a record are dropped silently, so handlers of ItemsRemoving see only items the
// control has.
void VirtualizingItemsControl::Remove(const ItemList& items) {
  ItemList present;
  for (const Value& item : items) {
    if (m_itemContainerData.contains(item)) present.push_back(item);
  }
  RemoveChecked(std::move(present));
}

void VirtualizingItemsControl::RemoveSelectedItems() {
  // The list is passed by value, which matters here: DestroyItems edits m_selectedItems while it
  // reads the items to remove.
  if (m_selectedItems) RemoveChecked(*m_selectedItems);
}

void VirtualizingItemsControl::RemoveChecked(ItemList items) {
  if (items.empty()) return;
  if (ItemsRemoving.HasSubscribers()) {
    // Handlers get a copy they may shorten; leaving it null or empty cancels the removal, and
    // ItemsRemoved is then not raised.
    ItemsCancelArgs args{ItemList(items)};
    ItemsRemoving.Raise(this, args);
    items = args.Items ? std::move(*args.Items) : ItemList{};
    if (items.empty()) return;
  }
  DestroyItems(items, true);
  ItemsRemovedArgs removed{std::move(items)};
  ItemsRemoved.Raise(this, removed);
}

void VirtualizingItemsControl::DestroyItems(const ItemList& items, bool unselect) {
  const std::unordered_set<Value> doomed(items.begin(), items.end());
  if (unselect && m_selectedItems) {
    // The selection is cut directly, so removing selected items raises no SelectionChanged. List
    // and set must be cut together.
    std::erase_if(*m_selectedItems, [&](const Value& item) { return doomed.contains(item); });
    for (const Value& item : doomed) m_selectedItemsHS->erase(item);
  }
  // Collected in one ascending pass while the list is still whole, so the positions match what the
  // scroll rect holds.
  std::vector<int> indices;
  if (const auto& list = Items()) {
    for (int i = 0; i < static_cast<int>(list->size()); ++i) {
      if (doomed.contains((*list)[static_cast<std::size_t>(i)])) indices.push_back(i);
    }
  }
  if (m_scrollRect) m_scrollRect->RemoveItems(std::move(indices), true);
  // Records go after the rows, so that a row bound during the removal still finds the record it
  // needs.
  for (const Value& item : items) RemoveItemContainerData(item);
  // Needs the shortened list, since items above the selected one may have gone.
  if (unselect) UpdateSelectedItemIndex();
}

void VirtualizingItemsControl::RemoveItemContainerData(const Value& item) {
  if (const auto found = m_itemContainerData.find(item); found != m_itemContainerData.end()) {
    m_itemContainerData.erase(found);
  }
}

void VirtualizingItemsControl::SetIndex(const Value& item, int newIndex) {
  const int i = IndexOf(item);
  if (i == -1) return;
  if (i == m_selectedIndex) m_selectedIndex = newIndex;
  const Value sibling = GetItemAt(newIndex);
  // Moving down goes behind the item now at the new index, moving up goes before it. In A, B, C,
  // D, moving A to 2 puts it after C, giving B, C, A, D; moving D to 1 puts it before B, giving A,
  // D, B, C.
  if (i < newIndex) {
    m_scrollRect->SetNextSibling(sibling, item);
  } else {
    m_scrollRect->SetPrevSibling(sibling, item);
  }
}

// Goes through Drop, which also refreshes the selected index; does nothing when either item has no
// record.
void VirtualizingItemsControl::SetNextSibling(const Value& sibling, const Value& nextSibling) {
  const auto target = GetItemContainerData(sibling);
  const auto moved = GetItemContainerData(nextSibling);
  if (target && moved) Drop({moved}, *target, ItemDropAction::SetNextSibling);
}

void VirtualizingItemsControl::SetPrevSibling(const Value& sibling, const Value& prevSibling) {
  const auto target = GetItemContainerData(sibling);
  const auto moved = GetItemContainerData(prevSibling);
  if (target && moved) Drop({moved}, *target, ItemDropAction::SetPrevSibling);
}

// No target is accepted, an empty drag is not, and neither is a target that is itself among the
// dragged items, as a block cannot be put next to part of itself.
bool VirtualizingItemsControl::CanDrop(const std::vector<std::shared_ptr<ItemContainerData>>& dragItems,
                                       const ItemContainerData* dropTarget) const {
  if (!dropTarget) return true;
  if (dragItems.empty()) return false;
  return std::none_of(dragItems.begin(), dragItems.end(),
                      [&](const std::shared_ptr<ItemContainerData>& item) { return item.get() == dropTarget; });
}

// The items end up next to the target in their dragged order, moved as one block.
void VirtualizingItemsControl::Drop(const std::vector<std::shared_ptr<ItemContainerData>>& dragItems,
                                    const ItemContainerData& dropTarget, ItemDropAction action) {
  if (action == ItemDropAction::SetNextSibling || action == ItemDropAction::SetPrevSibling) {
    ItemList items;
    items.reserve(dragItems.size());
    for (const auto& item : dragItems) items.push_back(item->Item);
    m_scrollRect->MoveNextTo(dropTarget.Item, items, action == ItemDropAction::SetNextSibling);
  }
  // Runs for other actions too. The move may have shifted the selected item even when it was not
  // dragged, so its index is searched again.
  m_selectedIndex = IndexOf(SelectedItem());
}

// Calls the scroll rect directly, without Drop's refresh of the selected index.
void VirtualizingItemsControl::SetNextSiblingInternal(const ItemContainerData& sibling,
                                                      const ItemContainerData& nextSibling) {
  m_scrollRect->SetNextSibling(sibling.Item, nextSibling.Item);
}

void VirtualizingItemsControl::SetPrevSiblingInternal(const ItemContainerData& sibling,
                                                      const ItemContainerData& prevSibling) {
  m_scrollRect->SetPrevSibling(sibling.Item, prevSibling.Item);
}

// ---- Queries ----

bool VirtualizingItemsControl::IsItemSelected(const Value& item) const {
  return m_selectedItemsHS && m_selectedItemsHS->contains(item);
}

// A linear search that returns the first match, or -1 for a null item, a missing list or an
// unknown item.
int VirtualizingItemsControl::IndexOf(const Value& item) const {
  const auto& list = Items();
  if (item.IsEmpty() || !list) return -1;
  const auto found = std::find(list->begin(), list->end(), item);
  return found == list->end() ? -1 : static_cast<int>(found - list->begin());
}

// An index outside the list gives a null value, so the -1 that stands for no selection can be
// passed in.
Value VirtualizingItemsControl::GetItemAt(int index) const {
  const auto& list = Items();
  if (!list || index < 0 || index >= static_cast<int>(list->size())) return {};
  return (*list)[static_cast<std::size_t>(index)];
}

// Null is normal here: an item scrolled out of view has no row, though its record remains.
Row* VirtualizingItemsControl::GetItemContainer(const Value& item) const {
  const VornEngine::UI::RectTransform* row = m_scrollRect ? m_scrollRect->GetContainer(item) : nullptr;
  return row ? row->GetComponent<Row>() : nullptr;
}

std::shared_ptr<ItemContainerData> VirtualizingItemsControl::GetItemContainerData(const Value& item) const {
  const auto found = m_itemContainerData.find(item);
  return found == m_itemContainerData.end() ? nullptr : found->second;
}

std::shared_ptr<ItemContainerData> VirtualizingItemsControl::GetItemContainerData(int index) const {
  const Value item = GetItemAt(index);
  if (item.IsEmpty()) return nullptr;
  const auto record = GetItemContainerData(item);
  // An index outside the list gives null above, but a listed item without a record breaks the rule
  // that both are added together, so it throws.
  if (!record) throw VornEngine::InvalidOperationException("The item at " + std::to_string(index) + " has no record.");
  return record;
}

std::vector<std::shared_ptr<ItemContainerData>> VirtualizingItemsControl::GetItemContainerData() const {
  std::vector<std::shared_ptr<ItemContainerData>> records;
  if (const auto& list = Items()) {
    for (const Value& item : *list) records.push_back(GetItemContainerData(item));
  }
  return records;
}

std::shared_ptr<ItemContainerData> VirtualizingItemsControl::LastItemContainerData() const {
  return ItemsCount() == 0 ? nullptr : GetItemContainerData(ItemsCount() - 1);
}

bool VirtualizingItemsControl::IsInViewport(const Value& item) const {
  return m_scrollRect && m_scrollRect->IsInViewport(item);
}

// The first selected item that is in the list: a selection may hold items the list does not (yet) have.
void VirtualizingItemsControl::UpdateSelectedItemIndex() {
  m_selectedIndex = -1;
  if (!m_selectedItems) return;
  // Selected items missing from the list are passed over: if X is missing and B stands at 1, the
  // selection X, B gives 1.
  for (const Value& item : *m_selectedItems) {
    if (const int index = IndexOf(item); index >= 0) {
      m_selectedIndex = index;
      return;
    }
  }
}

// ---- Selection ----

Value VirtualizingItemsControl::SelectedItem() const {
  // The first entry stands for the whole selection and is the anchor from which ranges extend.
  return m_selectedItems && !m_selectedItems->empty() ? m_selectedItems->front() : Value();
}

// The record keeps the state while the item has no row. Setting the row raises its class-wide
// event, so callers hold the selection lock to keep that from coming back as a user's selection.
void VirtualizingItemsControl::MarkSelected(const Value& item, bool selected) {
  if (const auto record = GetItemContainerData(item)) record->IsSelected = selected;
  if (Row* row = GetItemContainer(item)) row->SetIsSelected(selected);
}

void VirtualizingItemsControl::SetSelectedIndex(int index) {
  // The same index is a no-op even when several items are selected; OnItemPointerUp works around
  // that by going through -1.
  if (index == m_selectedIndex || m_selectionLocked) return;
  // Held to the end of the method, so a SelectionChanged handler that tries to set the selection
  // is ignored.
  const VornEngine::ScopedFlag lock(m_selectionLocked);
  if (const Value current = SelectedItem(); !current.IsEmpty()) MarkSelected(current, false);
  m_selectedIndex = index;
  ItemList now;
  // An index outside the list, -1 included, leaves an empty selection.
  if (index >= 0 && index < ItemsCount()) {
    const Value item = GetItemAt(index);
    if (const auto record = GetItemContainerData(item)) record->IsSelected = true;
    if (Row* row = GetItemContainer(item)) {
      row->SetItem(item);
      row->SetIsSelected(true);
    }
    now.push_back(item);
  }
  ItemList old;
  if (m_selectedItems) {
    // Starting from the new item leaves it out of the old ones and drops repeats: with A, B, C
    // selected, choosing B reports A and C as removed and B as added.
    std::unordered_set<Value> seen(now.begin(), now.end());
    for (const Value& item : *m_selectedItems) {
      if (seen.insert(item).second) old.push_back(item);
    }
  }
  for (const Value& item : old) MarkSelected(item, false);
  m_selectedItems = now;
  m_selectedItemsHS.emplace(now.begin(), now.end());
  SelectionChangedArgs args(std::move(old), std::move(now));
  SelectionChanged.Raise(this, args);
}

void VirtualizingItemsControl::SetSelectedItems(const std::optional<ItemList>& value) {
  if (m_selectionLocked) return;
  // The old selection is taken out first and kept, to find the items that lost their mark and to
  // tell whether anything changed.
  const std::optional<ItemList> previous = std::exchange(m_selectedItems, std::nullopt);
  const VornEngine::ScopedFlag lock(m_selectionLocked);
  if (value) {
    ItemList list;
    list.reserve(value->size());
    for (const Value& item : *value) {
      if (!item.IsEmpty()) list.push_back(item);
    }
    m_selectedItemsHS.emplace(list.begin(), list.end());
    m_selectedItems = std::move(list);
    for (auto it = m_selectedItems->rbegin(); it != m_selectedItems->rend(); ++it) MarkSelected(*it, true);
    // Items the list does not have stay selected, so the index may belong to a later entry or be
    // -1.
    UpdateSelectedItemIndex();
  } else {
    m_selectedItems.reset();
    m_selectedItemsHS.reset();
    m_selectedIndex = -1;
  }
  ItemList removed;
  if (previous) {
    for (const Value& item : *previous) {
      // Tested against the new set, so an item in both selections is not unmarked and marked
      // again.
      if (!IsItemSelected(item)) removed.push_back(item);
    }
  }
  for (const Value& item : removed) MarkSelected(item, false);
  // The comparison respects order, so the same items with another one in front still raise the
  // event; null also differs from an empty list.
  if (previous == m_selectedItems) return;
  SelectionChangedArgs args(std::move(removed), m_selectedItems ? *m_selectedItems : ItemList{});
  SelectionChanged.Raise(this, args);
}

bool VirtualizingItemsControl::IsFunctionalKeyHeld() const {
  return m_inputProvider && m_inputProvider->IsFunctionalButtonPressed();
}

bool VirtualizingItemsControl::IsFunctional2KeyHeld() const {
  return m_inputProvider && m_inputProvider->IsFunctional2ButtonPressed();
}

void VirtualizingItemsControl::OnItemSelected(Object* sender) {
  Row* row = OwnRow(sender);
  if (!row || m_selectionLocked) return;
  const VornEngine::ScopedFlag ignoring(m_ignoreUnselected);
  if (!CanMultiSelect) {
    // The row has already marked itself selected; setting the index makes the records and the
    // other rows agree with it.
    SetSelectedIndex(IndexOf(row->Item()));
  } else if (IsFunctionalKeyHeld()) {
    // The new item goes to the end, so the first one remains the anchor for a later range.
    ItemList list = m_selectedItems ? *m_selectedItems : ItemList{};
    list.push_back(row->Item());
    SetSelectedItems(list);
  } else if (IsFunctional2KeyHeld()) {
    SelectRange(*row);
  } else {
    SetSelectedIndex(IndexOf(row->Item()));
  }
}

void VirtualizingItemsControl::OnItemUnselected(Object* sender) {
  const Row* row = OwnRow(sender);
  if (!row || m_selectionLocked || m_ignoreUnselected) return;
  // Edits a copy and hands it to SetSelectedItems, which works out the difference and reports it.
  ItemList list = m_selectedItems ? *m_selectedItems : ItemList{};
  std::erase(list, row->Item());
  SetSelectedItems(list);
}

// The anchor stays first, so it anchors the next range too.
void VirtualizingItemsControl::SelectRange(const Row& row) {
  // Without an anchor the range is just the row itself.
  if (SelectedItemsCount() == 0) {
    SetSelectedIndex(IndexOf(row.Item()));
    return;
  }
  const int a = IndexOf(SelectedItem());
  const int c = IndexOf(row.Item());
  ItemList list{SelectedItem()};
  // Either end missing from the list leaves no range to fill, so the anchor alone stays selected.
  if (a < 0 || c < 0) {
    SetSelectedItems(list);
    return;
  }
  // One of the two loops runs: anchor 5 and row 2 give 5, 2, 3, 4, while anchor 2 and row 5 give
  // 2, 3, 4, 5.
  for (int i = c; i < a; ++i) list.push_back(GetItemAt(i));
  for (int i = a + 1; i <= c; ++i) list.push_back(GetItemAt(i));
  SetSelectedItems(list);
}

void VirtualizingItemsControl::TryToSelect(Row& row) {
  const bool hasItem = !row.Item().IsEmpty();
  if (CanMultiSelect && IsFunctional2KeyHeld()) {
    if (hasItem) SelectRange(row);
  } else if (CanMultiSelect && IsFunctionalKeyHeld()) {
    if (hasItem) row.SetIsSelected(!row.IsSelected());
  } else if (hasItem) {
    // Selection takes the long way: the row raises Selected and OnItemSelected updates the
    // control. A row already selected raises nothing, so pressing one of several selected rows
    // keeps them all for a drag.
    row.SetIsSelected(true);
  } else if (CanUnselectAll) {
    // A row without an item acts as empty space, so pressing it clears the selection.
    SetSelectedIndex(-1);
  }
  FocusByPointer();
}

void VirtualizingItemsControl::FocusByPointer() {
  // The event system is told first and the focus set after it, so that being focused is the final
  // state.
  if (VornEngine::UI::EventSystem* system = m_eventSystem.Get()) system->SetSelectedObject(SceneObject());
  SetIsFocused(true);
}

void VirtualizingItemsControl::SetIsSelected(bool value) {
  if (m_isSelected == value) return;
  m_isSelected = value;
  // Saved at the moment of becoming selected, for the cancel key; dropped again when the control
  // loses that state.
  m_selectionBackup = value ? m_selectedItems : std::nullopt;
  // Focus cannot outlast being selected; otherwise editing could start and navigation be swallowed
  // in a control that handles no keys.
  if (!value) SetIsFocused(false);
}

void VirtualizingItemsControl::SetIsFocused(bool value) {
  if (m_isFocused == value) return;
  m_isFocused = value;
  IsFocusedChanged.Raise(this);
  // When an empty selection is not allowed, gaining focus picks the first item, so the arrows have
  // a place to start.
  if (value && SelectedItemsCount() == 0 && ItemsCount() > 0 && !CanUnselectAll) SetSelectedIndex(0);
}

// ---- Row notices ----

void VirtualizingItemsControl::OnItemPointerDown(Object* sender, PointerEventData& eventData) {
  Row* row = OwnRow(sender);
  if (!row || m_isExternalDragInProgress) return;
  // A new press clears what an earlier drag or hold may have left, before selection is considered.
  if (VirtualizingItemDropMarker* marker = m_dropMarker.Get()) marker->SetTarget(nullptr);
  m_dragItems.reset();
  m_dragItemsData.reset();
  m_isHoldInProgress = false;
  m_isDropInProgress = false;
  const bool left = eventData.Button() == PointerEventData::InputButton::Left;
  const bool right = eventData.Button() == PointerEventData::InputButton::Right;
  // A right press on a selected row keeps the selection for a context menu.
  if ((SelectUsingLeftButtonOnly && !left) || (row->IsSelected() && right) || SelectOnPointerUp) return;
  TryToSelect(*row);
}

void VirtualizingItemsControl::OnItemPointerUp(Object* sender, PointerEventData& eventData) {
  Row* row = OwnRow(sender);
  // Drag items still being set means this release belongs to a drag, which must not change the
  // selection.
  if (!row || m_isExternalDragInProgress || m_dragItems) return;
  m_isHoldInProgress = false;
  const bool left = eventData.Button() == PointerEventData::InputButton::Left;
  const bool right = eventData.Button() == PointerEventData::InputButton::Right;
  if ((SelectUsingLeftButtonOnly && !left) || (row->IsSelected() && right)) return;
  if (SelectOnPointerUp && !m_isDropInProgress && !m_isDragInProgress) TryToSelect(*row);
  // A plain release narrows a multiple selection to the row (the press kept it, so that it could be dragged).
  if (!IsFunctionalKeyHeld() && !IsFunctional2KeyHeld() && SelectedItemsCount() >= 2) {
    // With 4 and 7 selected and 4 released, the index is already 4 and SetSelectedIndex would
    // return at once. Going through -1 first lets it narrow the selection, at the price of a
    // second SelectionChanged.
    if (row->Item() == SelectedItem()) SetSelectedIndex(-1);
    SetSelectedIndex(IndexOf(row->Item()));
  }
}

void VirtualizingItemsControl::OnItemHold(Object* sender, PointerEventData& eventData) {
  Row* row = OwnRow(sender);
  if (!row || m_isExternalDragInProgress || m_dragItems) return;
  // Set for an empty row too, although only a row with an item raises ItemHold.
  m_isHoldInProgress = true;
  if (row->Item().IsEmpty()) return;
  ItemArgs args({row->Item()}, &eventData);
  // The sender is the row, whereas ItemClick and ItemDoubleClick send the control.
  ItemHold.Raise(row, args);
}

void VirtualizingItemsControl::OnItemDoubleClick(Object* sender, PointerEventData& eventData) {
  const Row* row = OwnRow(sender);
  if (!row || row->Item().IsEmpty()) return;
  ItemArgs args({row->Item()}, &eventData);
  ItemDoubleClick.Raise(this, args);
}

void VirtualizingItemsControl::OnItemClick(Object* sender, PointerEventData& eventData) {
  const Row* row = OwnRow(sender);
  // A click that arrives while drag items are set belongs to the drag and is not reported.
  if (!row || m_dragItems) return;
  // An empty row reports a click on the control itself, as OnPointerClick does for the free area.
  if (row->Item().IsEmpty()) {
    PointerEventArgs args(&eventData);
    Click.Raise(this, args);
    return;
  }
  ItemArgs args({row->Item()}, &eventData);
  ItemClick.Raise(this, args);
}

void VirtualizingItemsControl::OnItemBeginEdit(Object*) {}

void VirtualizingItemsControl::OnItemEndEdit(Object* sender) {
  // An editor inside the row may have taken the event system's selection, which unselects this
  // control through OnDeselect; setting the state again lets the keys work after the edit.
  if (OwnRow(sender)) SetIsSelected(true);
}

// ---- The control's own area ----

void VirtualizingItemsControl::OnPointerDown(PointerEventData& eventData) {
  Selectable::OnPointerDown(eventData);
  // This handler serves presses on the control rather than on a row, so they clear the selection
  // where that is allowed.
  if (CanUnselectAll) SetSelectedIndex(-1);
  FocusByPointer();
  StopRoutine(m_holdStep);
  // The wait outlives the call, so it keeps its own copy of the event data.
  m_holdStep = StartRoutine(HoldStep(std::make_shared<PointerEventData>(eventData)));
}

VornEngine::Routine VirtualizingItemsControl::HoldStep(std::shared_ptr<PointerEventData> eventData) {
  co_yield VornEngine::WaitForSeconds{kHoldDelay};
  m_holdStep = {};
  m_isHoldInProgress = true;
  PointerEventArgs args(eventData.get());
  Hold.Raise(this, args);
}

void VirtualizingItemsControl::OnPointerUp(PointerEventData& eventData) {
  // Releasing within the 0.5 s stops the wait, so a short press raises no Hold.
  StopRoutine(m_holdStep);
  m_holdStep = {};
  Selectable::OnPointerUp(eventData);
  m_isHoldInProgress = false;
}

void VirtualizingItemsControl::OnPointerClick(PointerEventData& eventData) {
  PointerEventArgs args(&eventData);
  Click.Raise(this, args);
}

void VirtualizingItemsControl::OnBeginDrag(PointerEventData&) {
  m_isDragInProgress = true;
  // Moving the pointer turns the press into a drag, which must not be reported as a hold later.
  StopRoutine(m_holdStep);
  m_holdStep = {};
}

void VirtualizingItemsControl::OnEndDrag(PointerEventData&) { m_isDragInProgress = false; }

void VirtualizingItemsControl::OnPointerEnter(PointerEventData& eventData) {
  Selectable::OnPointerEnter(eventData);
  m_isPointerOver = true;
  // Back inside the control, the pointer no longer asks for scrolling.
  StopScroll();
}

void VirtualizingItemsControl::OnPointerExit(PointerEventData& eventData) {
  Selectable::OnPointerExit(eventData);
  m_isPointerOver = false;
}

void VirtualizingItemsControl::OnSelect(VornEngine::UI::BaseEventData& eventData) {
  Selectable::OnSelect(eventData);
  SetIsSelected(true);
}

void VirtualizingItemsControl::OnDeselect(VornEngine::UI::BaseEventData& eventData) {
  Selectable::OnDeselect(eventData);
  SetIsSelected(false);
}

// The event system's own arrow and submit navigation must not act while the control is focused.
void VirtualizingItemsControl::OnUpdateSelected(VornEngine::UI::BaseEventData& eventData) {
  if (m_isFocused) eventData.Use();
}

void VirtualizingItemsControl::OnUpdateFocused(VornEngine::UI::BaseEventData& eventData) {
  if (m_isFocused) eventData.Use();
}

// ---- Rows ----

void VirtualizingItemsControl::OnScrollRectItemDataBinding(VornEngine::UI::RectTransform* rect, const Value& item) {
  Row* row = rect ? rect->GetComponent<Row>() : nullptr;
  if (!row) return;
  // A destroyed engine object counts as null.
  DataBindItem(item.IsEmpty() ? Value() : item, row);
  // While the list holds a single item, binding it gives the rows their expanded size again.
  if (ItemsCount() == 1) SizeEveryRow();
}

void VirtualizingItemsControl::DataBindItem(const Value& item, Row* row) {
  // Comes before the null test, so that a recycled row drops its former item.
  row->SetItem(item);
  if (item.IsEmpty()) return;
  const auto record = GetItemContainerData(item);
  if (!record) throw VornEngine::InvalidOperationException("The item has no record: " + item.ToText());
  // A recycled row may still carry the selected state of its last item. Correcting it raises a row
  // event, which without the lock would change the selection.
  const VornEngine::ScopedFlag lock(m_selectionLocked);
  // The selected set is the authority; the record and the row merely take its answer.
  record->IsSelected = IsItemSelected(item);
  row->SetIsSelected(record->IsSelected);
  row->SetCanDrag(CanDrag);
}

// Stops at the end of the list: with 12 items, 5 places and 10 as the first, only items 10 and 11
// are bound.
void VirtualizingItemsControl::DataBindVisible() {
  const int first = VisibleItemIndex();
  for (int i = first; i < first + VisibleItemsCount() && i < ItemsCount(); ++i) DataBindItem(GetItemAt(i));
}

void VirtualizingItemsControl::DataBindItem(const Value& item) {
  if (Row* row = GetItemContainer(item)) DataBindItem(item, row);
}

// Passes on the scroll rect's sender instead of putting the control in its place.
void VirtualizingItemsControl::OnScrollRectItemsChanged(Object* sender) { ItemsChanged.Raise(sender); }

void VirtualizingItemsControl::ApplyCanDrag() {
  if (!m_scrollRect) return;
  m_scrollRect->ForEachContainer([this](VornEngine::UI::RectTransform& rect) {
    if (Row* row = rect.GetComponent<Row>()) row->SetCanDrag(CanDrag);
  });
}

// Rows call this on their first frame too, so one created after the viewport was measured still
// gets the stored size.
void VirtualizingItemsControl::UpdateContainerSize(Row* row) {
  VornEngine::UI::LayoutElement* layout = row ? row->LayoutElement() : nullptr;
  if (!layout) return;
  if (ExpandChildrenWidth) layout->SetMinWidth(m_width);
  if (ExpandChildrenHeight) layout->SetMinHeight(m_height);
}

void VirtualizingItemsControl::SizeEveryRow() {
  if (!m_scrollRect) return;
  m_scrollRect->ForEachContainer(
      [this](VornEngine::UI::RectTransform& rect) { UpdateContainerSize(rect.GetComponent<Row>()); });
}

void VirtualizingItemsControl::OnViewportChanged() {
  const RectTransformChangeListener* listener = m_rtcListener.Get();
  if (!listener || (!ExpandChildrenWidth && !ExpandChildrenHeight)) return;
  const auto* viewport = dynamic_cast<const VornEngine::UI::RectTransform*>(listener->Transform());
  if (!viewport) return;
  const VornEngine::Rect rect = viewport->Rect();
  // Reacts only to a real change along a side that is expanded, so repeated notices of the same
  // size do not touch the rows.
  if ((ExpandChildrenWidth && !SameSize(rect.width, m_width)) ||
      (ExpandChildrenHeight && !SameSize(rect.height, m_height))) {
    // Both sides are stored whichever one changed; UpdateContainerSize applies only those that are
    // expanded.
    m_width = rect.width;
    m_height = rect.height;
    SizeEveryRow();
  }
}

// Sent on with the control as the sender, so subscribers need not know of the inner listener.
void VirtualizingItemsControl::OnViewportPointerEnter(Object*, PointerEventArgs& args) {
  PointerEnter.Raise(this, args);
}
void VirtualizingItemsControl::OnViewportPointerExit(Object*, PointerEventArgs& args) { PointerExit.Raise(this, args); }

}  // namespace Arbelt::UIControls
