#pragma once
// The engine of every list and tree of the editor's windows. It owns the item list and one record per item, binds
// the few pooled rows of its VirtualizingScrollRect (on the same object) to the items in view, keeps the selection
// apart from the rows, turns the rows' class-wide gestures into its own item events, and handles the keyboard
// through its InputProvider: arrows with key repeat, Return, Escape, Delete and select-all. Rows (one, or the
// selection) are dragged with a marker before or after the row under the pointer, the list scrolls by itself past
// its edges, and drags from elsewhere show where they would land (VirtualizingItemsControlDrag.cpp).
//
// Keyboard states: not selected (keys ignored), selected (Delete, select-all, Return, Escape), selected and focused
// (arrows too). Return toggles focus; Escape, deselection and disabling remove it; a press gives it.

#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/Vector4.h"
#include "platform/graphics/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventInterfaces.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Selectable.h"
#include "ui_controls/InputProvider.h"
#include "ui_controls/ItemArgs.h"
#include "ui_controls/ItemContainerData.h"
#include "ui_controls/ItemDropAction.h"
#include "ui_controls/ItemDropCancelArgs.h"
#include "ui_controls/ItemList.h"
#include "ui_controls/ItemRecordMap.h"
#include "ui_controls/ItemsCancelArgs.h"
#include "ui_controls/ItemsRemovedArgs.h"
#include "ui_controls/PointerEventArgs.h"
#include "ui_controls/Repeater.h"
#include "ui_controls/SelectionChangedArgs.h"

namespace Arbelt::UIControls {

class PointerEnterExitListener;
class RectTransformChangeListener;
class VirtualizingItemContainer;
class VirtualizingItemDropMarker;
class VirtualizingScrollRect;

class VirtualizingItemsControl : public VornEngine::UI::Selectable,
                                 public VornEngine::UI::IBeginDragHandler,
                                 public VornEngine::UI::IDropHandler,
                                 public VornEngine::UI::IEndDragHandler,
                                 public VornEngine::UI::IUpdateSelectedHandler,
                                 public VornEngine::UI::IPointerClickHandler,
                                 public VornEngine::UI::IUpdateFocusedHandler {
 public:
  template <class Record>
  using ItemEvent = VornEngine::Event<VornEngine::Object*, Record&>;
  using Notice = VornEngine::Event<VornEngine::Object*>;
  using PointerEvent = VornEngine::Event<VornEngine::Object*, PointerEventArgs&>;
  enum class ScrollDir { None = 0, Up = 1, Down = 2, Left = 3, Right = 4 };

  // ---- Item events (the sender is the control; ItemHold's is the row) ----
  ItemEvent<ItemArgs> ItemBeginDrag;
  ItemEvent<ItemDropCancelArgs> ItemBeginDrop;
  ItemEvent<ItemDropCancelArgs> ItemDragEnter;
  Notice ItemDragExit;
  ItemEvent<ItemArgs> ItemDrag;
  ItemEvent<ItemDropArgs> ItemDrop;
  ItemEvent<ItemArgs> ItemEndDrag;
  ItemEvent<SelectionChangedArgs> SelectionChanged;
  ItemEvent<ItemArgs> ItemHold;
  ItemEvent<ItemArgs> ItemDoubleClick;
  ItemEvent<ItemArgs> ItemClick;
  ItemEvent<ItemsCancelArgs> ItemsRemoving;
  ItemEvent<ItemsRemovedArgs> ItemsRemoved;
  // At the end of every SetItems.
  Notice ItemsInitialized;
  // The scroll rect's list changed.
  Notice ItemsChanged;
  Notice IsFocusedChanged;
  // Return took the focus away.
  Notice Submit;
  // Escape restored the selection and took the focus away.
  Notice Cancel;
  // Gestures on the control itself: a click on its empty area or a row without an item, a 0.5 s hold on the empty
  // area, the pointer entering or leaving the viewport.
  PointerEvent Click;
  PointerEvent Hold;
  PointerEvent PointerEnter;
  PointerEvent PointerExit;
  Notice BeginDragExternal;
  Notice DragExternal;
  Notice DropExternal;

  // ---- Settings ----
  bool SelectOnPointerUp = false;
  bool SelectUsingLeftButtonOnly = false;
  // A press on empty space clears the selection; the list may be left with nothing selected.
  bool CanUnselectAll = true;
  bool CanSelectAll = true;
  // The functional keys extend the selection.
  bool CanMultiSelect = true;
  // Rows may enter edit mode.
  bool CanEdit = true;
  // The delete key removes the selection.
  bool CanRemove = true;
  bool CanDrag = true;
  bool CanReorder = true;
  // Rows get the viewport's width (height) as their minimum.
  bool ExpandChildrenWidth = true;
  bool ExpandChildrenHeight = false;
  // The parent canvas's world camera when not set.
  VornEngine::Ref<VornEngine::Camera> Camera;
  float ScrollSpeed = 30.0f;
  VornEngine::Vector4 ScrollMargin{3.40282347e38f, 3.40282347e38f, 3.40282347e38f, 3.40282347e38f};
  VornEngine::Vector4 ScrollPadding{15.0f, 15.0f, 15.0f, 15.0f};
  // Found on the object or created on the first frame when not set.
  UIControls::InputProvider* InputProvider() const { return m_inputProvider.Get(); }
  void SetInputProvider(UIControls::InputProvider* provider) { m_inputProvider = provider; }

  // ---- Items ----
  // The list shown (the scroll rect's), or null.
  const std::shared_ptr<ItemList>& Items() const;
  int ItemsCount() const;
  // A copy of the non-null elements. With resetSelection the selection keeps the items still present, in the new
  // order; without it the selection is the caller's to restore. An item present twice throws ArgumentException
  // and changes nothing. Null empties the list and the selection.
  virtual void SetItems(const std::optional<ItemList>& items, bool resetSelection = true);
  // An item already present returns its record and changes nothing; null throws ArgumentNullException.
  std::shared_ptr<ItemContainerData> Insert(int index, const Reflection::Value& item);
  std::shared_ptr<ItemContainerData> Add(const Reflection::Value& item) { return Insert(ItemsCount(), item); }
  // Items not in the list yet, inserted in their order with one change of the list; null or present items throw
  // ArgumentException and change nothing.
  std::vector<std::shared_ptr<ItemContainerData>> InsertRange(int index, const ItemList& items);
  // Items not in the list are skipped; ItemsRemoving may shrink or empty the removal.
  void Remove(const ItemList& items);
  void Remove(const Reflection::Value& item) { Remove(ItemList{item}); }
  // Whatever CanRemove says.
  void RemoveSelectedItems();
  // Removes without asking; with unselect the items leave the selection. No SelectionChanged.
  virtual void DestroyItems(const ItemList& items, bool unselect);
  virtual void RemoveItemContainerData(const Reflection::Value& item);
  virtual void SetIndex(const Reflection::Value& item, int newIndex);
  void SetNextSibling(const Reflection::Value& sibling, const Reflection::Value& nextSibling);
  void SetPrevSibling(const Reflection::Value& sibling, const Reflection::Value& prevSibling);

  // ---- Queries ----
  int VisibleItemIndex() const;
  int VisibleItemsCount() const;
  VirtualizingScrollRect* ScrollRect() const { return m_scrollRect.Get(); }
  bool IsItemSelected(const Reflection::Value& item) const;
  // -1 for null, for no list or when absent.
  int IndexOf(const Reflection::Value& item) const;
  // Null outside the list.
  Reflection::Value GetItemAt(int index) const;
  // The row showing the item, or null.
  VirtualizingItemContainer* GetItemContainer(const Reflection::Value& item) const;
  std::shared_ptr<ItemContainerData> GetItemContainerData(const Reflection::Value& item) const;
  // Null outside the list.
  std::shared_ptr<ItemContainerData> GetItemContainerData(int index) const;
  std::vector<std::shared_ptr<ItemContainerData>> GetItemContainerData() const;
  std::shared_ptr<ItemContainerData> LastItemContainerData() const;
  bool IsInViewport(const Reflection::Value& item) const;
  void UpdateSelectedItemIndex();

  // ---- Selection ----
  const std::optional<ItemList>& SelectedItems() const { return m_selectedItems; }
  // Items without a record (not loaded, or removed since) stay selected with no row to update.
  virtual void SetSelectedItems(const std::optional<ItemList>& items);
  int SelectedItemsCount() const { return m_selectedItems ? static_cast<int>(m_selectedItems->size()) : 0; }
  Reflection::Value SelectedItem() const;
  void SetSelectedItem(const Reflection::Value& item) { SetSelectedIndex(IndexOf(item)); }
  int SelectedIndex() const { return SelectedItem().IsEmpty() ? -1 : m_selectedIndex; }
  // Outside the list selects nothing.
  void SetSelectedIndex(int index);
  bool IsFocused() const { return m_isFocused; }
  void SetIsFocused(bool value);
  // Set by the event system's select and deselect notices.
  bool IsSelected() const { return m_isSelected; }
  void SetIsSelected(bool value);
  bool IsPointerOver() const { return m_isPointerOver; }
  virtual bool CanScroll() const { return CanReorder; }
  bool IsDropInProgress() const { return m_isDropInProgress; }

  // ---- Drag and drop ----
  // The item of the row under the pointer, or null.
  Reflection::Value DropTarget() const;
  // The marker's action; None without a marker.
  ItemDropAction DropAction() const;
  // The dragged items; null when no row drag runs.
  const std::optional<ItemList>& DragItems() const { return m_dragItemsData; }
  VirtualizingItemDropMarker* DropMarker() const { return m_dropMarker.Get(); }
  bool IsExternalDragInProgress() const { return m_isExternalDragInProgress; }
  // Hides the marker; a window calls it when it cannot accept what is dragged over the control.
  void ClearTarget();
  // A drag from elsewhere (screen positions, z unused); ignored while CanDrag is off. The window that carries the
  // drag reads DropTarget and DropAction and applies the drop itself.
  void ExternalBeginDrag(VornEngine::Vector3 position);
  void ExternalDrag(VornEngine::Vector3 position);
  void ExternalItemDrag(VornEngine::Vector3 position) { ExternalDrag(position); }
  void ExternalDrop();
  void ExternalItemDrop() { ExternalDrop(); }

  // ---- Rows ----
  void DataBindVisible();
  void DataBindItem(const Reflection::Value& item);
  // Called by each row on its first frame.
  void UpdateContainerSize(VirtualizingItemContainer* container);
  // A row notice belongs to this control when the row lies in its scroll rect; a record when it is this
  // control's own.
  bool CanHandleEvent(const VornEngine::Object* sender) const;
  bool CanHandleEvent(const ItemContainerData* data) const;

  // ---- Event handlers ----
  void OnPointerDown(VornEngine::UI::PointerEventData& eventData) override;
  void OnPointerUp(VornEngine::UI::PointerEventData& eventData) override;
  void OnPointerEnter(VornEngine::UI::PointerEventData& eventData) override;
  void OnPointerExit(VornEngine::UI::PointerEventData& eventData) override;
  void OnSelect(VornEngine::UI::BaseEventData& eventData) override;
  void OnDeselect(VornEngine::UI::BaseEventData& eventData) override;
  void OnBeginDrag(VornEngine::UI::PointerEventData& eventData) override;
  // A drop on the control's empty area.
  void OnDrop(VornEngine::UI::PointerEventData& eventData) override;
  void OnEndDrag(VornEngine::UI::PointerEventData& eventData) override;
  void OnUpdateSelected(VornEngine::UI::BaseEventData& eventData) override;
  void OnUpdateFocused(VornEngine::UI::BaseEventData& eventData) override;
  void OnPointerClick(VornEngine::UI::PointerEventData& eventData) override;

  VirtualizingItemsControl& operator=(const VirtualizingItemsControl& other);

 protected:
  // ---- Lifecycle ----
  void OnCreate() final;
  void OnFirstFrame() final;
  void OnUpdate() final;
  void OnEnable() final;
  void OnDisable() final;
  void OnDestroy() final;
  virtual void OnCreateOverride() {}
  virtual void OnFirstFrameOverride() {}
  virtual void OnUpdateOverride() {}
  virtual void OnEnableOverride() {}
  virtual void OnDisableOverride() {}
  virtual void OnDestroyOverride() {}

  // ---- Hooks of derived controls ----
  virtual std::shared_ptr<ItemContainerData> InstantiateItemContainerData(const Reflection::Value& item);
  // Adds a VirtualizingItemsControlInputProvider to the object.
  virtual UIControls::InputProvider* CreateInputProviderOverride();
  virtual void OnItemPointerEnter(VornEngine::Object* sender, VornEngine::UI::PointerEventData& eventData);
  virtual void OnItemPointerExit(VornEngine::Object* sender, VornEngine::UI::PointerEventData& eventData);
  virtual void OnItemBeginDrag(VornEngine::Object* sender, VornEngine::UI::PointerEventData& eventData);
  virtual void OnItemDrag(VornEngine::Object* sender, VornEngine::UI::PointerEventData& eventData);
  virtual void OnItemBeginEdit(VornEngine::Object* sender);
  // Makes the control selected again, so its keys work after an in-place editor had the selection.
  virtual void OnItemEndEdit(VornEngine::Object* sender);
  virtual void DataBindItem(const Reflection::Value& item, VirtualizingItemContainer* container);
  virtual bool CanDrop(const std::vector<std::shared_ptr<ItemContainerData>>& dragItems,
                       const ItemContainerData* dropTarget) const;
  virtual void Drop(const std::vector<std::shared_ptr<ItemContainerData>>& dragItems,
                    const ItemContainerData& dropTarget, ItemDropAction action);
  virtual void SetNextSiblingInternal(const ItemContainerData& sibling, const ItemContainerData& nextSibling);
  virtual void SetPrevSiblingInternal(const ItemContainerData& sibling, const ItemContainerData& prevSibling);

 private:
  // ---- Row notices ----
  void OnItemSelected(VornEngine::Object* sender);
  void OnItemUnselected(VornEngine::Object* sender);
  void OnItemPointerDown(VornEngine::Object* sender, VornEngine::UI::PointerEventData& eventData);
  void OnItemPointerUp(VornEngine::Object* sender, VornEngine::UI::PointerEventData& eventData);
  void OnItemHold(VornEngine::Object* sender, VornEngine::UI::PointerEventData& eventData);
  void OnItemDoubleClick(VornEngine::Object* sender, VornEngine::UI::PointerEventData& eventData);
  void OnItemClick(VornEngine::Object* sender, VornEngine::UI::PointerEventData& eventData);
  void OnItemDrop(VornEngine::Object* sender, VornEngine::UI::PointerEventData& eventData);
  void OnItemEndDrag(VornEngine::Object* sender, VornEngine::UI::PointerEventData& eventData);
  void ListenToRows(bool listen);
  // The drop on the target row, then the end of the drag.
  void DropOnTarget(VornEngine::UI::PointerEventData& eventData);
  void EndDrag(VornEngine::UI::PointerEventData& eventData);
  // The selection's records in list order when the row's item is selected, else the row's own.
  std::vector<std::shared_ptr<ItemContainerData>> GetDragItems(const VirtualizingItemContainer& row) const;
  static ItemList ItemsOf(const std::vector<std::shared_ptr<ItemContainerData>>& records);
  // The sender when it is one of this control's rows.
  VirtualizingItemContainer* OwnRow(VornEngine::Object* sender) const;

  // ---- Selection ----
  void TryToSelect(VirtualizingItemContainer& row);
  void SelectRange(const VirtualizingItemContainer& row);
  void MarkSelected(const Reflection::Value& item, bool selected);
  bool IsFunctionalKeyHeld() const;
  bool IsFunctional2KeyHeld() const;
  void FocusByPointer();

  // ---- Keyboard ----
  void HandleKeys();
  void HandleArrows();
  void VerticalStep();
  void HorizontalStep();

  // ---- Rows and list ----
  void OnScrollRectItemDataBinding(VornEngine::UI::RectTransform* row, const Reflection::Value& item);
  void OnScrollRectItemsChanged(VornEngine::Object* sender);
  void OnViewportChanged();
  void OnViewportPointerEnter(VornEngine::Object* sender, PointerEventArgs& args);
  void OnViewportPointerExit(VornEngine::Object* sender, PointerEventArgs& args);
  void ApplyCanDrag();
  void SizeEveryRow();
  void RemoveChecked(ItemList items);
  VornEngine::Routine HoldStep(std::shared_ptr<VornEngine::UI::PointerEventData> eventData);

  // ---- Auto-scroll ----
  void TryScroll(VornEngine::Vector2 position);
  void BeginScroll(ScrollDir direction);
  void StopScroll();
  VornEngine::Routine ScrollDirStep();
  void ScrollStep();

  VornEngine::Ref<VornEngine::UI::EventSystem> m_eventSystem;
  VornEngine::Ref<UIControls::InputProvider> m_inputProvider;
  bool m_isDragInProgress = false;
  bool m_prevCanDrag = true;
  VornEngine::RoutineHandle m_holdStep;
  bool m_isHoldInProgress = false;
  bool m_isDropInProgress = false;
  std::optional<ItemList> m_selectionBackup;
  bool m_isFocused = false;
  bool m_isSelected = false;
  bool m_isPointerOver = false;
  VornEngine::Ref<VornEngine::UI::Canvas> m_canvas;
  VornEngine::Ref<VornEngine::UI::CanvasGroup> m_canvasGroup;
  ScrollDir m_scrollDir = ScrollDir::None;
  ScrollDir m_targetScrollDir = ScrollDir::None;
  VornEngine::RoutineHandle m_scrollDirStep;
  VornEngine::Ref<PointerEnterExitListener> m_pointerEventsListener;
  VornEngine::Ref<RectTransformChangeListener> m_rtcListener;
  float m_width = 0.0f;
  float m_height = 0.0f;
  VornEngine::Ref<VirtualizingItemDropMarker> m_dropMarker;
  std::optional<Repeater> m_repeater;
  VornEngine::Ref<VirtualizingItemContainer> m_dropTarget;
  std::optional<std::vector<std::shared_ptr<ItemContainerData>>> m_dragItems;
  std::optional<ItemList> m_dragItemsData;
  bool m_isExternalDragInProgress = false;
  bool m_selectionLocked = false;
  bool m_ignoreUnselected = false;
  std::optional<ItemList> m_selectedItems;
  std::optional<std::unordered_set<Reflection::Value>> m_selectedItemsHS;
  int m_selectedIndex = -1;
  ItemRecordMap m_itemContainerData;
  VornEngine::Ref<VirtualizingScrollRect> m_scrollRect;
};

}  // namespace Arbelt::UIControls
