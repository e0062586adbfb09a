#pragma once
// Binds the tree view on its object to a view-model property holding an IHierarchicalData of some item type: the
// roots at binding, children on expansion, every change notice of the data applied to the tree, expansion,
// collapse and selection passed back, drops moved into the data, and the tree's gestures turned into
// parameterless UI events. SourceItems and Target (bound to view-model properties) hold what each event is about
// while it runs; a view model refuses a drag target or a drop by setting its target to null.
//
// Notices the data source gives are applied with the matching tree handler muted, so what the source ordered is
// not reported back to it.

#include <memory>
#include <string>
#include <vector>

#include "platform/binding/PropertyWatcher.h"
#include "platform/binding/Sequence.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/ui/VornEvent.h"
#include "ui_controls/ControlBinding.h"
#include "ui_controls/HierarchicalDataForwarder.h"
#include "ui_controls/ItemArgs.h"
#include "ui_controls/ItemDropAction.h"
#include "ui_controls/ItemDropCancelArgs.h"
#include "ui_controls/ItemsCancelArgs.h"
#include "ui_controls/ItemsRemovedArgs.h"
#include "ui_controls/PointerEventArgs.h"
#include "ui_controls/SelectionChangedArgs.h"
#include "ui_controls/ViewModelSync.h"
#include "ui_controls/VirtualizingItemCollapsedArgs.h"
#include "ui_controls/VirtualizingItemExpandingArgs.h"
#include "ui_controls/VirtualizingTreeViewItemDataBindingArgs.h"

namespace Arbelt::UIControls {

class VirtualizingTreeView;

class VirtualizingTreeViewBinding : public ControlBinding {
 public:
  using Items = std::shared_ptr<const ::Binding::Sequence>;
  using UIEvent = VornEngine::UI::VornEvent<>;

  // ---- UI events ----
  UIEvent SelectionChanged, ItemsBeginDrag, ItemsDrag, ItemsSetLastChild, ItemsSetNextSibling, ItemsSetPrevSibling,
      ItemsCancelDrop, ItemsBeginDrop, ItemsDrop, ItemsEndDrag, ExternalBeginDrag, ExternalDrag, ExternalDrop,
      ItemsRemoved, ItemDragEnter, ItemDragExit, ItemBeginEdit, ItemEndEdit, ItemHold, ItemLeftClick, ItemRightClick,
      ItemDoubleLeftClick, ItemDoubleRightClick, Hold, LeftClick, RightClick;

  // ---- View-model references ("<type>.<property>") ----
  // The property holding the IHierarchicalData.
  std::string ViewModelPropertyName;
  std::string ViewModelSourceItemsPropertyName;
  std::string SourceItemsUIToViewModelAdapter;
  std::string ViewModelTargetPropertyName;

  // ---- Bound values: another reference goes to the view model at once ----
  const Items& SourceItems() const { return m_sourceItems; }
  void SetSourceItems(Items items);
  const Reflection::Value& Target() const { return m_target; }
  void SetTarget(const Reflection::Value& target);

  VornEngine::Object* TargetControl() override;
  VirtualizingTreeViewBinding& operator=(const VirtualizingTreeViewBinding& other);

 protected:
  void Connect() override;
  void Disconnect() override;

 private:
  // ---- The data ----
  // A missing property or a value that is no IHierarchicalData throws ::Binding::BindingException.
  void BindData();
  void UnbindData();
  void Subscribe();
  void OnDataChanged(INotifyHierarchicalDataChanged* sender, const HierarchicalDataChangedEventArgs& args);
  void AddItem(const Reflection::Value& parent, const Reflection::Value& item);
  // Past the tree's own refusal of single removals.
  void RemoveItem(const Reflection::Value& item);
  void ChangeParent(const Reflection::Value& item, const Reflection::Value& oldParent);
  void SetLastDropAction(ItemDropAction action);
  VornEngine::Routine ClearAfterYield(bool sourceItems);

  // ---- Tree events ----
  void OnItemDataBinding(VornEngine::Object*, VirtualizingTreeViewItemDataBindingArgs& args);
  void OnItemExpanding(VornEngine::Object*, VirtualizingItemExpandingArgs& args);
  void OnItemExpanded(VornEngine::Object*, VirtualizingItemExpandingArgs& args);
  void OnItemCollapsed(VornEngine::Object*, VirtualizingItemCollapsedArgs& args);
  void OnSelectionChanged(VornEngine::Object*, SelectionChangedArgs& args);
  void OnItemsRemoving(VornEngine::Object*, ItemsCancelArgs& args);
  void OnItemsRemoved(VornEngine::Object*, ItemsRemovedArgs& args);
  void OnItemBeginDrag(VornEngine::Object*, ItemArgs& args);
  void OnItemDrag(VornEngine::Object*, ItemArgs& args);
  void OnItemDragEnter(VornEngine::Object*, ItemDropCancelArgs& args);
  void OnItemDragExit(VornEngine::Object*);
  void OnItemBeginDrop(VornEngine::Object*, ItemDropCancelArgs& args);
  void OnItemDrop(VornEngine::Object*, ItemDropArgs& args);
  void OnItemEndDrag(VornEngine::Object*, ItemArgs& args);
  void OnBeginDragExternal(VornEngine::Object*);
  void OnDragExternal(VornEngine::Object*);
  void OnDropExternal(VornEngine::Object*);
  void OnItemBeginEdit(VornEngine::Object*, VirtualizingTreeViewItemDataBindingArgs& args);
  void OnItemEndEdit(VornEngine::Object*, VirtualizingTreeViewItemDataBindingArgs& args);
  void OnItemHold(VornEngine::Object*, ItemArgs& args);
  void OnItemClick(VornEngine::Object*, ItemArgs& args);
  void OnItemDoubleClick(VornEngine::Object*, ItemArgs& args);
  void OnClick(VornEngine::Object*, PointerEventArgs& args);
  void OnHold(VornEngine::Object*, PointerEventArgs& args);
  // Target (and SourceItems) as the event's, the event raised, then both back to null.
  void RaiseAbout(const Reflection::Value& target, UIEvent& event);
  // Target as the view model left it; without a target binding the target itself.
  Reflection::Value TargetReadBack();
  Items DraggedItems() const;
  Reflection::Value DropTarget() const;
  ItemList SelectedItemsOf() const;

  const HierarchicalDataForwarder* m_forwarder = nullptr;
  Reflection::Value m_data;
  VornEngine::ScopedConnection m_dataSubscription;
  Reflection::Value m_viewModel;
  ::Binding::PropertyWatcher m_dataWatcher;
  ViewModelSync m_sourceItemsSync;
  ViewModelSync m_targetSync;
  Items m_sourceItems;
  Reflection::Value m_target;
  VornEngine::Ref<VirtualizingTreeView> m_treeView;
  ItemDropAction m_lastDropAction = ItemDropAction::None;
  std::vector<VornEngine::ScopedConnection> m_subscriptions;
  // Set while a notice of the data source is applied: the matching handler does nothing.
  bool m_muteRemoval = false;
  bool m_muteExpanded = false;
  bool m_muteCollapsed = false;
  bool m_muteSelection = false;
};

}  // namespace Arbelt::UIControls
