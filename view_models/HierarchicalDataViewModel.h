#pragma once
// The base of every tree-shaped view model: the bound tree's data source (an empty tree here; derived view models
// answer for their items), the keeper of the selection and of the expanded items, the receiver of the tree's drags,
// edits, clicks and holds as bindable hooks, and the producer of context menus. T is a nullable handle
// (std::shared_ptr<U> or VornEngine::Ref<U>), as the tree contract takes. Register an instance with
// RegisterHierarchicalDataViewModel<T>.

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/binding/Sequence.h"
#include "platform/engine/Event.h"
#include "platform/engine/Exceptions.h"
#include "ui_controls/IHierarchicalData.h"
#include "view_models/ContextMenuEventArgs.h"
#include "view_models/ViewModel.h"

namespace Arbelt::DaRevadi::ViewModels {

template <class T>
class HierarchicalDataViewModel : public ViewModel, public UIControls::IHierarchicalData<T> {
 public:
  enum class DragDropAction : std::int32_t { None = 0, SetLastChild = 1, SetNextSibling = 2, SetPrevSilbling = 3 };
  // A selection: compared by reference, so that writing the same one again changes nothing.
  using Items = std::shared_ptr<const std::vector<T>>;
  using Sequence = std::shared_ptr<const ::Binding::Sequence>;
  using ContextMenuEvent = VornEngine::Event<HierarchicalDataViewModel*, ContextMenuEventArgs&>;
  using Args = UIControls::HierarchicalDataChangedEventArgs;

  ContextMenuEvent ContextMenuOpened;

  // ---- Data source (neutral answers: an empty tree) ----
  UIControls::INotifyHierarchicalDataChanged::ChangedEvent& HierarchicalDataChanged() override { return m_changed; }
  UIControls::HierarchicalDataFlags GetFlags() override { return UIControls::HierarchicalDataFlags::CanUnselectAll; }
  UIControls::HierarchicalDataItemFlags GetItemFlags(const T&) override { return UIControls::HierarchicalDataItemFlags::None; }
  T GetParent(const T&) override { return T(); }
  bool HasChildren(const T&) override { return false; }
  std::optional<std::vector<T>> GetChildren(const T&) override { return std::vector<T>(); }
  int IndexOf(const T&, const T&) override {
    throw VornEngine::NotSupportedException("Specified method is not supported.");
  }
  void Add(const T&, const T&) override {}
  void Insert(const T&, const T&, int) override {}
  void Remove(const T&, const T&) override {}
  // Collapsed ancestors first, outermost first; the item joins the expanded set only when it has children.
  void Expand(const T& item) override {
    const T parent = GetParent(item);
    if (parent && !IsExpanded(parent)) Expand(parent);
    if (HasChildren(item)) ExpandedItems().insert(item);
    RaiseHierarchicalDataChanged(Args::Expand(Reflection::Value(item)));
  }
  // The descendants keep their own state.
  void Collapse(const T& item) override {
    ExpandedItems().erase(item);
    RaiseHierarchicalDataChanged(Args::Collapse(Reflection::Value(item)));
  }
  void Select(const std::optional<std::vector<T>>& items) override {
    SetSelectedItems(items ? std::make_shared<const std::vector<T>>(*items) : nullptr);
  }

  // ---- Bindable properties ----
  const HierarchicalDataViewModel* DataSource() const { return this; }
  bool IsEditing() const { return m_isEditing; }
  // A pulse: true only while its own notice runs.
  void SetIsEditing(bool value) {
    if (m_isEditing == value) return;
    m_isEditing = value;
    RaisePropertyChanged("IsEditing");
    m_isEditing = false;
  }
  bool CanDropItems() const { return m_canDropItems; }
  void SetCanDropItems(bool value) {
    if (m_canDropItems == value) return;
    m_canDropItems = value;
    RaisePropertyChanged("CanDropItems");
  }
  const Sequence& SourceItems() const { return m_sourceItems; }
  void SetSourceItems(Sequence value) { m_sourceItems = std::move(value); }
  const T& TargetItem() const { return m_targetItem; }
  virtual void SetTargetItem(T value) {
    if (m_targetItem == value) return;
    m_targetItem = std::move(value);
    if (ExternalDragObjects()) {
      SetCanDropExternalObjects(AllowDropExternalObjects());
      // Once more in any case, so that the view shows the cursor for the new target.
      RaisePropertyChanged("CanDropExternalObjects");
    } else if (m_sourceItems) {
      SetCanDropItems(m_lastDragDropAction != DragDropAction::None && m_targetItem);
    }
  }
  const Sequence& ContextMenu() const { return m_contextMenu; }
  void SetContextMenu(Sequence value) {
    if (m_contextMenu == value) return;
    m_contextMenu = std::move(value);
    RaisePropertyChanged("ContextMenu");
  }

  // ---- Selection ----
  const Items& SelectedItems() const { return m_selectedItems; }
  virtual void SetSelectedItems(Items value) {
    if (m_selectedItems == value) return;
    Items previous = std::exchange(m_selectedItems, std::move(value));
    OnSelectedItemsChanged(previous, m_selectedItems);
    const bool scroll = m_scrollIntoView && m_selectedItems && !m_selectedItems->empty();
    const Reflection::Value items = m_selectedItems ? Reflection::Value(::Binding::Sequence::Of(*m_selectedItems))
                                                    : Reflection::Value();
    RaiseHierarchicalDataChanged(
        Args::Select(items, scroll ? Reflection::Value(m_selectedItems->front()) : Reflection::Value()));
  }
  virtual T SelectedItem() const { return HasSelectedItems() ? m_selectedItems->front() : T(); }
  // A non-null item selects exactly that item; null clears the selection.
  virtual void SetSelectedItem(const T& value) {
    SetSelectedItems(value ? std::make_shared<const std::vector<T>>(1, value) : nullptr);
  }
  virtual bool HasSelectedItems() const { return m_selectedItems && !m_selectedItems->empty(); }
  bool ScrollIntoView() const { return m_scrollIntoView; }
  void SetScrollIntoView(bool value) { m_scrollIntoView = value; }

  // ---- Expansion ----
  // False before creation and after destruction; true for a null item (the roots are always shown).
  bool IsExpanded(const T& item) const {
    if (!m_expandedItems) return false;
    return !item || m_expandedItems->contains(item);
  }
  // Forgets every expanded item and has the tree load everything again.
  virtual void BindData() {
    m_expandedItems.emplace();
    RaisePropertyChanged("DataSource");
  }
  // Makes the item's row visible.
  virtual void ExpandTo(const T& item) {
    if (!item) return;
    const T parent = GetParent(item);
    if (!parent || IsExpanded(parent)) return;
    ExpandTo(parent);
    Expand(parent);
  }
  virtual void ExpandAll(const T& item) {
    if (!HasChildren(item)) return;
    Expand(item);
    if (const std::optional<std::vector<T>> children = GetChildren(item))
      for (const T& child : *children) ExpandAll(child);
  }
  // The rows the tree shows under these objects, depth first, appended to result.
  virtual void GetExpandedItems(const std::vector<T>* objects, std::vector<T>* result) {
    if (!objects) throw VornEngine::ArgumentNullException("Value cannot be null.", "objects");
    if (!result) throw VornEngine::ArgumentNullException("Value cannot be null.", "result");
    for (const T& item : *objects) {
      result->push_back(item);
      if (!IsExpanded(item) || !HasChildren(item)) continue;
      // None means no children.
      if (const std::optional<std::vector<T>> children = GetChildren(item)) GetExpandedItems(&*children, result);
    }
  }
  std::vector<T> GetExpandedItems() {
    std::vector<T> result;
    if (const std::optional<std::vector<T>> roots = GetChildren(T())) GetExpandedItems(&*roots, &result);
    return result;
  }

  // ---- Context menu ----
  virtual void OpenContextMenu() {
    auto menuItems = std::make_shared<MenuItemViewModelList>();
    OnContextMenu(*menuItems);
    if (ContextMenuOpened.HasSubscribers()) {
      ContextMenuEventArgs args(menuItems);
      RaiseContextMenuOpened(args);
    }
    SetContextMenu(::Binding::Sequence::Of(*menuItems));
  }

  // ---- Bindable hooks ----
  virtual void OnItemsBeginDrag() { m_lastDragDropAction = DragDropAction::None; }
  virtual void OnItemDragEnter() {}
  virtual void OnItemDragLeave() {
    if (!ExternalDragObjects()) SetCanDropItems(false);
  }
  virtual void OnItemsDrag() {}
  virtual void OnItemsSetLastChild() { AllowDropAt(DragDropAction::SetLastChild); }
  virtual void OnItemsSetNextSibling() { AllowDropAt(DragDropAction::SetNextSibling); }
  virtual void OnItemsSetPrevSibling() { AllowDropAt(DragDropAction::SetPrevSilbling); }
  virtual void OnItemsCancelDrop() {
    m_lastDragDropAction = DragDropAction::None;
    if (!ExternalDragObjects()) SetCanDropItems(false);
  }
  virtual void OnItemsBeginDrop() {}
  virtual void OnItemsDrop() {
    if (!ExternalDragObjects()) SetCanDropItems(false);
  }
  virtual void OnItemsEndDrag() {
    if (!ExternalDragObjects()) SetCanDropItems(false);
  }
  virtual void OnItemsRemoved() {}
  virtual void OnItemBeginEdit() {}
  virtual void OnItemEndEdit() {}
  virtual void OnItemHold() {}
  virtual void OnItemClick() { OpenContextMenu(); }
  virtual void OnItemDoubleClick() {}
  virtual void OnHold() { OpenContextMenu(); }
  virtual void OnClick() { OpenContextMenu(); }

  void OnExternalObjectEnter() override {
    m_lastDragDropAction = DragDropAction::None;
    SetCanDropExternalObjects(AllowDropExternalObjects());
  }
  void OnExternalObjectLeave() override { SetCanDropExternalObjects(false); }

 protected:
  HierarchicalDataViewModel() = default;

  DragDropAction LastDragDropAction() const { return m_lastDragDropAction; }
  void SetLastDragDropAction(DragDropAction value) { m_lastDragDropAction = value; }
  // Throws InvalidOperationException outside the time from creation to destruction.
  std::unordered_set<T>& ExpandedItems() {
    if (!m_expandedItems) throw VornEngine::InvalidOperationException("The expanded items do not exist");
    return *m_expandedItems;
  }
  void RaiseHierarchicalDataChanged(const Args& args) {
    if (m_changed.HasSubscribers()) m_changed.Raise(this, args);
  }
  void RaiseContextMenuOpened(ContextMenuEventArgs& args) {
    if (ContextMenuOpened.HasSubscribers()) ContextMenuOpened.Raise(this, args);
  }

  virtual void OnSelectedItemsChanged(const Items& /*oldItems*/, const Items& /*newItems*/) {}
  // Derived view models add their entries.
  virtual void OnContextMenu(MenuItemViewModelList& /*menuItems*/) {}
  virtual bool AllowDropExternalObjects() { return false; }

  void OnCreate() override {
    ViewModel::OnCreate();
    m_expandedItems.emplace();
  }
  void OnDestroy() override {
    m_expandedItems.reset();
    ViewModel::OnDestroy();
  }

 private:
  void AllowDropAt(DragDropAction action) {
    m_lastDragDropAction = action;
    if (!ExternalDragObjects()) SetCanDropItems(true);
  }

  UIControls::INotifyHierarchicalDataChanged::ChangedEvent m_changed;
  bool m_scrollIntoView = false;
  Items m_selectedItems;
  bool m_isEditing = false;
  std::optional<std::unordered_set<T>> m_expandedItems;
  DragDropAction m_lastDragDropAction = DragDropAction::None;
  bool m_canDropItems = false;
  Sequence m_sourceItems;
  T m_targetItem{};
  Sequence m_contextMenu;
};

}  // namespace Arbelt::DaRevadi::ViewModels
