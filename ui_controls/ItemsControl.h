#pragma once
// The simple list family: one row object per item under Panel, made from a template row, so the row itself holds
// its item (and, in a tree, its parent, indent and expansion). It serves short fixed lists and example scenes; the
// editor's windows use the virtualizing family. Scrolling is the toolkit's scroll view on the same object; keys are
// read directly (select-all needs the range key held); rows can be dragged and dropped before, after or, in a
// tree, into each other.

#include <optional>
#include <unordered_set>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/graphics/Camera.h"
#include "platform/input/KeyCode.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventInterfaces.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UIBehaviour.h"
#include "ui_controls/ItemArgs.h"
#include "ui_controls/ItemDropAction.h"
#include "ui_controls/ItemDropCancelArgs.h"
#include "ui_controls/ItemList.h"
#include "ui_controls/ItemsCancelArgs.h"
#include "ui_controls/ItemsRemovedArgs.h"
#include "ui_controls/SelectionChangedArgs.h"

namespace Arbelt::UIControls {

class ItemContainer;
class ItemDropMarker;
class RectTransformChangeListener;

class ItemsControl : public VornEngine::UI::UIBehaviour,
                     public VornEngine::UI::IPointerDownHandler,
                     public VornEngine::UI::IDropHandler {
 public:
  template <class Record>
  using ItemEvent = VornEngine::Event<VornEngine::Object*, Record&>;
  using Rows = std::vector<VornEngine::Ref<ItemContainer>>;
  enum class ScrollDir { None = 0, Up = 1, Down = 2, Left = 3, Right = 4 };

  // ---- Events (the sender is the control) ----
  ItemEvent<ItemArgs> ItemBeginDrag;
  ItemEvent<ItemDropCancelArgs> ItemBeginDrop;
  ItemEvent<ItemDropArgs> ItemDrop;
  ItemEvent<ItemArgs> ItemEndDrag;
  ItemEvent<SelectionChangedArgs> SelectionChanged;
  ItemEvent<ItemArgs> ItemContextMenu;
  ItemEvent<ItemArgs> ItemDoubleClick;
  ItemEvent<ItemArgs> ItemPointerEnter;
  ItemEvent<ItemArgs> ItemPointerDown;
  ItemEvent<ItemArgs> ItemPointerUp;
  ItemEvent<ItemArgs> ItemPointerExit;
  ItemEvent<ItemsCancelArgs> ItemsRemoving;
  ItemEvent<ItemsRemovedArgs> ItemsRemoved;

  // ---- Settings ----
  VornEngine::KeyCode MultiselectKey = VornEngine::KeyCode::LeftControl;  // 306: a press toggles the row
  VornEngine::KeyCode RangeselectKey = VornEngine::KeyCode::LeftShift;    // 304: a press selects a range
  VornEngine::KeyCode SelectAllKey = VornEngine::KeyCode::A;              // 97, with the range key held
  VornEngine::KeyCode RemoveKey = VornEngine::KeyCode::Delete;            // 127
  bool SelectOnPointerUp = false;
  bool CanUnselectAll = true;
  bool CanEdit = true;
  bool CanDrag = true;
  bool CanReorder = true;
  bool ExpandChildrenWidth = true;
  bool ExpandChildrenHeight = false;
  float ScrollSpeed = 100.0f;
  // Copied for every new row.
  VornEngine::Ref<VornEngine::SceneObject> ItemContainerTemplate;
  // The parent of the rows; the control's own transform when not set.
  VornEngine::Ref<VornEngine::Transform> Panel;
  // The touch library's camera when not set.
  VornEngine::Ref<VornEngine::Camera> Camera;

  // ---- Items ----
  const std::optional<ItemList>& Items() const { return m_items; }
  // A copy, then one row per item; none also scrolls back to the top left.
  void SetItems(const std::optional<ItemList>& items);
  int ItemsCount() const { return m_items ? static_cast<int>(m_items->size()) : 0; }
  // The new row.
  ItemContainer* Add(const Reflection::Value& item) { return Insert(ItemsCount(), item); }
  virtual ItemContainer* Insert(int index, const Reflection::Value& item);
  virtual void Remove(const Reflection::Value& item);
  // Outside the list throws ArgumentOutOfRangeException for "index".
  void RemoveAt(int index);
  void RemoveSelectedItems();
  virtual void SetIndex(const Reflection::Value& item, int index);
  void DataBind();

  // ---- Queries ----
  int IndexOf(const Reflection::Value& item) const;
  bool IsItemSelected(const Reflection::Value& item) const;
  ItemContainer* GetItemContainer(const Reflection::Value& item) const;
  ItemContainer* GetItemContainer(int siblingIndex) const;
  ItemContainer* LastItemContainer() const;
  // The row's position among the rows, or -1.
  int RowIndex(const ItemContainer& row) const;
  const Rows& ItemContainers() const { return m_itemContainers; }
  Reflection::Value DropTarget() const;
  ItemDropAction DropAction() const;
  ItemDropMarker* DropMarker() const { return m_dropMarker.Get(); }
  bool IsDropInProgress() const { return m_isDropInProgress; }
  virtual bool CanScroll() const { return CanReorder; }

  // ---- Selection ----
  const std::optional<ItemList>& SelectedItems() const { return m_selectedItems; }
  virtual void SetSelectedItems(const std::optional<ItemList>& items);
  int SelectedItemsCount() const { return m_selectedItems ? static_cast<int>(m_selectedItems->size()) : 0; }
  Reflection::Value SelectedItem() const;
  void SetSelectedItem(const Reflection::Value& item) { SetSelectedIndex(IndexOf(item)); }
  int SelectedIndex() const { return m_selectedIndex; }
  void SetSelectedIndex(int index);

  // ---- Drags from outside ----
  void ExternalBeginDrag(VornEngine::Vector3 position);
  void ExternalItemDrag(VornEngine::Vector3 position);
  void ExternalItemDrop();

  // ---- Event handlers ----
  void OnPointerDown(VornEngine::UI::PointerEventData&) override {}
  void OnDrop(VornEngine::UI::PointerEventData& eventData) override;

  bool CanHandleEvent(const VornEngine::Object* sender) const;

  ItemsControl& operator=(const ItemsControl& other);

 protected:
  void OnCreate() final;
  void OnFirstFrame() final { OnFirstFrameOverride(); }
  void OnUpdate() final;
  void OnEnable() final;
  void OnDisable() final;
  void OnDestroy() final { OnDestroyOverride(); }
  virtual void OnCreateOverride() {}
  virtual void OnFirstFrameOverride() {}
  virtual void OnUpdateOverride() {}
  virtual void OnEnableOverride() {}
  virtual void OnDisableOverride() {}
  virtual void OnDestroyOverride() {}

  // ---- Hooks of derived controls ----
  virtual void OnItemBeginEdit(VornEngine::Object*) {}
  virtual void OnItemEndEdit(VornEngine::Object*) {}
  virtual bool CanDrop(const Rows& dragItems, const ItemContainer* dropTarget) const;
  virtual void SetNextSibling(ItemContainer& target, ItemContainer& row);
  virtual void SetPrevSibling(ItemContainer& target, ItemContainer& row);
  virtual void Drop(const Rows& dragItems, ItemContainer* dropTarget, ItemDropAction action);
  virtual void DataBindItem(const Reflection::Value& item, ItemContainer& row);
  // The row component of a new row object (a ListBoxItem when the template has none).
  virtual ItemContainer* InstantiateItemContainerOverride(VornEngine::SceneObject& row);
  // Drops the item from the selection, destroys its row and removes it from the items.
  virtual void DestroyItem(const Reflection::Value& item);

  // ---- For derived controls ----
  ItemContainer* InstantiateItemContainer(int siblingIndex);
  // Removes the items the removing handlers leave, raising ItemsRemoving and ItemsRemoved.
  void RemoveItems(ItemList items);
  // Moves a row and its item to a position in the row list.
  void MoveRow(ItemContainer& row, int position);
  void UpdateSelectedIndex();
  ItemList& MutableItems();
  ItemDropAction MarkerAction() const;
  bool IsDropping() const { return m_isDropInProgress; }

 private:
  // ---- Row notices ----
  void OnItemSelected(VornEngine::Object* sender);
  void OnItemUnselected(VornEngine::Object* sender);
  void OnItemPointerDown(VornEngine::Object* sender, VornEngine::UI::PointerEventData& eventData);
  void OnItemPointerUp(VornEngine::Object* sender, VornEngine::UI::PointerEventData& eventData);
  void OnItemContextMenu(VornEngine::Object* sender, VornEngine::UI::PointerEventData& eventData);
  void OnItemDoubleClick(VornEngine::Object* sender, VornEngine::UI::PointerEventData& eventData);
  void OnItemPointerEnter(VornEngine::Object* sender, VornEngine::UI::PointerEventData& eventData);
  void OnItemPointerExit(VornEngine::Object* sender, VornEngine::UI::PointerEventData& eventData);
  void OnItemBeginDrag(VornEngine::Object* sender, VornEngine::UI::PointerEventData& eventData);
  void OnItemDrag(VornEngine::Object* sender, VornEngine::UI::PointerEventData& eventData);
  void OnItemDrop(VornEngine::Object* sender, VornEngine::UI::PointerEventData& eventData);
  void OnItemEndDrag(VornEngine::Object* sender, VornEngine::UI::PointerEventData& eventData);
  void ListenToRows(bool listen);
  ItemContainer* OwnRow(VornEngine::Object* sender) const;
  ItemArgs ArgsOf(const ItemContainer& row, VornEngine::UI::PointerEventData& eventData) const;

  void Select(ItemContainer& row);
  void SelectRange(const ItemContainer& row);
  void MarkRow(const Reflection::Value& item, bool selected);
  bool Held(VornEngine::KeyCode key) const;
  void ApplyDrop(ItemContainer* target, VornEngine::UI::PointerEventData& eventData, bool askFirst);
  void EndDrag(VornEngine::UI::PointerEventData& eventData);
  void AutoScroll();
  void UpdateScrollDirection(VornEngine::Vector2 position);
  void ApplyCanDrag();
  void OnViewportChanged();
  void SizeRow(ItemContainer& row) const;
  ItemList ItemsOf(const Rows& rows) const;

  bool m_prevCanDrag = true;
  bool m_isDropInProgress = false;
  VornEngine::Ref<VornEngine::UI::Canvas> m_canvas;
  ScrollDir m_scrollDir = ScrollDir::None;
  VornEngine::Ref<VornEngine::UI::ScrollRect> m_scrollRect;
  VornEngine::Ref<RectTransformChangeListener> m_rtcListener;
  float m_width = 0.0f;
  float m_height = 0.0f;
  Rows m_itemContainers;
  VornEngine::Ref<ItemDropMarker> m_dropMarker;
  bool m_externalDragOperation = false;
  VornEngine::Ref<ItemContainer> m_dropTarget;
  std::optional<Rows> m_dragItems;
  std::optional<ItemList> m_items;
  bool m_selectionLocked = false;
  std::optional<ItemList> m_selectedItems;
  std::unordered_set<Reflection::Value> m_selectedItemsHS;
  VornEngine::Ref<ItemContainer> m_selectedItemContainer;
  int m_selectedIndex = -1;
};

}  // namespace Arbelt::UIControls
