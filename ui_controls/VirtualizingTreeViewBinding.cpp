/*
 * Ties a tree control to a hierarchical data source found through a view model property and
 * carries changes both ways. Connect subscribes to the tree, resolves the view model and binds the
 * data; BindData then finds a forwarder for the data's type, copies the source's flags to the tree
 * and loads the roots. Changes announced by the data arrive in OnDataChanged and become tree
 * operations, while the tree's events go to the forwarder and on to the public UI events. Mute
 * flags keep an operation started by the data from being reported back to it. SourceItems and
 * Target carry the subject of an event to the view model, and are cleared either right after the
 * event or by a routine that yields first.
 */
#include "ui_controls/VirtualizingTreeViewBinding.h"

#include "platform/binding/BindingException.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ScopedFlag.h"
#include "platform/reflection/DataMemberInfo.h"
#include "platform/ui/PointerEventData.h"
#include "ui_controls/PresenterTemplates.h"
#include "ui_controls/SequenceItems.h"
#include "ui_controls/VirtualizingTreeView.h"
#include "ui_controls/VirtualizingTreeViewExtension.h"
#include "ui_controls/VirtualizingTreeViewItem.h"

namespace Arbelt::UIControls {

using Reflection::Value;
using VornEngine::Object;
using Action = HierarchicalDataChangedAction;
using Button = VornEngine::UI::PointerEventData::InputButton;

namespace {

// Bits count from 0: for flags 64, bit 6 gives 64 & 64 and is true, while bit 5 gives 64 & 32 and
// is false.
bool Bit(std::int32_t flags, int bit) { return (flags & (1 << bit)) != 0; }

// An event without items yields an empty value, so the caller then publishes an empty Target.
Value First(const ItemArgs& args) { return args.Items.empty() ? Value() : args.Items.front(); }

}  // namespace

// Copies events and name settings, but of this class's own state neither the tree, the data nor
// the subscriptions. Copied names take effect where they are next read: the two sync names in
// Connect, ViewModelPropertyName also in BindData.
VirtualizingTreeViewBinding& VirtualizingTreeViewBinding::operator=(const VirtualizingTreeViewBinding& other) {
  ControlBinding::operator=(other);
  // An event left out of this list would keep its old handlers after a copy. Only the first entry
  // has to spell out std::pair; the others take their type from it.
  for (auto [to, from] : {std::pair{&SelectionChanged, &other.SelectionChanged}, {&ItemsBeginDrag, &other.ItemsBeginDrag},
                          {&ItemsDrag, &other.ItemsDrag}, {&ItemsSetLastChild, &other.ItemsSetLastChild},
                          {&ItemsSetNextSibling, &other.ItemsSetNextSibling},
                          {&ItemsSetPrevSibling, &other.ItemsSetPrevSibling}, {&ItemsCancelDrop, &other.ItemsCancelDrop},
                          {&ItemsBeginDrop, &other.ItemsBeginDrop}, {&ItemsDrop, &other.ItemsDrop},
                          {&ItemsEndDrag, &other.ItemsEndDrag}, {&ExternalBeginDrag, &other.ExternalBeginDrag},
                          {&ExternalDrag, &other.ExternalDrag}, {&ExternalDrop, &other.ExternalDrop},
                          {&ItemsRemoved, &other.ItemsRemoved}, {&ItemDragEnter, &other.ItemDragEnter},
                          {&ItemDragExit, &other.ItemDragExit}, {&ItemBeginEdit, &other.ItemBeginEdit},
                          {&ItemEndEdit, &other.ItemEndEdit}, {&ItemHold, &other.ItemHold},
                          {&ItemLeftClick, &other.ItemLeftClick}, {&ItemRightClick, &other.ItemRightClick},
                          {&ItemDoubleLeftClick, &other.ItemDoubleLeftClick},
                          {&ItemDoubleRightClick, &other.ItemDoubleRightClick}, {&Hold, &other.Hold},
                          {&LeftClick, &other.LeftClick}, {&RightClick, &other.RightClick}}) {
    *to = *from;
  }
  ViewModelPropertyName = other.ViewModelPropertyName;
  ViewModelSourceItemsPropertyName = other.ViewModelSourceItemsPropertyName;
  SourceItemsUIToViewModelAdapter = other.SourceItemsUIToViewModelAdapter;
  ViewModelTargetPropertyName = other.ViewModelTargetPropertyName;
  return *this;
}

VornEngine::Object* VirtualizingTreeViewBinding::TargetControl() { return m_treeView.Get(); }

// ---- Connection ----

void VirtualizingTreeViewBinding::Connect() {
  // Found before the base connects, so TargetControl already returns the tree while
  // ControlBinding::Connect runs.
  m_treeView = GetComponent<VirtualizingTreeView>();
  ControlBinding::Connect();
  // Starting from None makes the first real drop action of a drag count as a change and raise its
  // event.
  m_lastDropAction = ItemDropAction::None;
  VirtualizingTreeView* tree = m_treeView.Get();
  // Without a tree nothing further is connected: no view model is resolved and no data is bound.
  if (!tree) return;
  using Self = VirtualizingTreeViewBinding;
  using Control = VirtualizingItemsControl;
  // The list owns the connections, and Disconnect ends them together by clearing it. A
  // subscription added without this helper would need its own release.
  const auto add = [this](VornEngine::Connection connection) { m_subscriptions.emplace_back(std::move(connection)); };
  add(tree->ItemDataBinding.Subscribe(
      Control::ItemEvent<VirtualizingTreeViewItemDataBindingArgs>::Handler::Bind(this, &Self::OnItemDataBinding)));
  add(tree->ItemExpanding.Subscribe(
      Control::ItemEvent<VirtualizingItemExpandingArgs>::Handler::Bind(this, &Self::OnItemExpanding)));
  add(tree->ItemExpanded.Subscribe(
      Control::ItemEvent<VirtualizingItemExpandingArgs>::Handler::Bind(this, &Self::OnItemExpanded)));
  add(tree->ItemCollapsed.Subscribe(
      Control::ItemEvent<VirtualizingItemCollapsedArgs>::Handler::Bind(this, &Self::OnItemCollapsed)));
  add(tree->SelectionChanged.Subscribe(
      Control::ItemEvent<SelectionChangedArgs>::Handler::Bind(this, &Self::OnSelectionChanged)));
  add(tree->ItemsRemoving.Subscribe(Control::ItemEvent<ItemsCancelArgs>::Handler::Bind(this, &Self::OnItemsRemoving)));
  add(tree->ItemsRemoved.Subscribe(Control::ItemEvent<ItemsRemovedArgs>::Handler::Bind(this, &Self::OnItemsRemoved)));
  add(tree->ItemBeginDrag.Subscribe(Control::ItemEvent<ItemArgs>::Handler::Bind(this, &Self::OnItemBeginDrag)));
  add(tree->ItemDrag.Subscribe(Control::ItemEvent<ItemArgs>::Handler::Bind(this, &Self::OnItemDrag)));
  add(tree->ItemDragEnter.Subscribe(
      Control::ItemEvent<ItemDropCancelArgs>::Handler::Bind(this, &Self::OnItemDragEnter)));
  add(tree->ItemDragExit.Subscribe(Control::Notice::Handler::Bind(this, &Self::OnItemDragExit)));
  add(tree->ItemBeginDrop.Subscribe(
      Control::ItemEvent<ItemDropCancelArgs>::Handler::Bind(this, &Self::OnItemBeginDrop)));
  add(tree->ItemDrop.Subscribe(Control::ItemEvent<ItemDropArgs>::Handler::Bind(this, &Self::OnItemDrop)));
  add(tree->ItemEndDrag.Subscribe(Control::ItemEvent<ItemArgs>::Handler::Bind(this, &Self::OnItemEndDrag)));
  add(tree->BeginDragExternal.Subscribe(Control::Notice::Handler::Bind(this, &Self::OnBeginDragExternal)));
  add(tree->DragExternal.Subscribe(Control::Notice::Handler::Bind(this, &Self::OnDragExternal)));
  add(tree->DropExternal.Subscribe(Control::Notice::Handler::Bind(this, &Self::OnDropExternal)));
  add(tree->ItemBeginEdit.Subscribe(
      Control::ItemEvent<VirtualizingTreeViewItemDataBindingArgs>::Handler::Bind(this, &Self::OnItemBeginEdit)));
  add(tree->ItemEndEdit.Subscribe(
      Control::ItemEvent<VirtualizingTreeViewItemDataBindingArgs>::Handler::Bind(this, &Self::OnItemEndEdit)));
  add(tree->ItemHold.Subscribe(Control::ItemEvent<ItemArgs>::Handler::Bind(this, &Self::OnItemHold)));
  add(tree->ItemClick.Subscribe(Control::ItemEvent<ItemArgs>::Handler::Bind(this, &Self::OnItemClick)));
  add(tree->ItemDoubleClick.Subscribe(Control::ItemEvent<ItemArgs>::Handler::Bind(this, &Self::OnItemDoubleClick)));
  add(tree->Click.Subscribe(Control::PointerEvent::Handler::Bind(this, &Self::OnClick)));
  add(tree->Hold.Subscribe(Control::PointerEvent::Handler::Bind(this, &Self::OnHold)));

  // The view model is stored before the watcher and BindData, because BindData reads the property
  // from m_viewModel.
  auto [viewModel, property] = ResolveViewModel(ViewModelPropertyName);
  m_viewModel = viewModel;
  // A new value in the property means a new data source, so the old subscription and forwarder are
  // dropped before the new value is read.
  m_dataWatcher = ::Binding::PropertyWatcher(viewModel, property, [this] {
    UnbindData();
    BindData();
  });
  // Runs after the tree subscriptions, so rows that get bound because of the new items already
  // reach OnItemDataBinding. If it throws, the two syncs below are not started.
  BindData();
  // Optional: without a name the sync stays unstarted and SourceItems is kept in this object only.
  if (!ViewModelSourceItemsPropertyName.empty()) {
    m_sourceItemsSync.Start(
        MakeViewModelEndPoint(ViewModelSourceItemsPropertyName, SourceItemsUIToViewModelAdapter, nullptr),
        ::Binding::PropertyEndPoint(Value(this), "SourceItems", nullptr, nullptr, ::Binding::EndPointKind::View, this),
        false);
  }
  // This sync also serves the opposite direction: TargetReadBack uses it to learn whether a
  // handler cleared the target.
  if (!ViewModelTargetPropertyName.empty()) {
    m_targetSync.Start(MakeViewModelEndPoint(ViewModelTargetPropertyName, "", nullptr),
                       ::Binding::PropertyEndPoint(Value(this), "Target", nullptr, nullptr,
                                                   ::Binding::EndPointKind::View, this),
                       false);
  }
}

// The data is unbound and the watcher disposed before the tree is let go, so neither a data notice
// nor a property change can start new work on a half-disconnected binding.
void VirtualizingTreeViewBinding::Disconnect() {
  ControlBinding::Disconnect();
  UnbindData();
  m_viewModel = Value();
  m_dataWatcher.Dispose();
  m_sourceItemsSync.Dispose();
  m_targetSync.Dispose();
  m_subscriptions.clear();
  m_treeView = nullptr;
}

// ---- Bound values ----

void VirtualizingTreeViewBinding::SetSourceItems(Items items) {
  // Setting the value already held pushes nothing, so clearing twice, as after a drop followed by
  // the end of the drag, reaches the view model once.
  if (items == m_sourceItems) return;
  m_sourceItems = std::move(items);
  m_sourceItemsSync.SyncFromView();
}

void VirtualizingTreeViewBinding::SetTarget(const Value& target) {
  // Emptiness is compared apart from equality, so == is not asked about an empty new target. Empty
  // over empty returns early; empty over a set target goes on and clears it.
  if (target.IsEmpty() ? m_target.IsEmpty() : target == m_target) return;
  m_target = target;
  m_targetSync.SyncFromView();
}

// Lets the view model veto: handlers may change its target during an event, and the value is
// fetched again here. Without a started sync the result is simply the last target set.
Reflection::Value VirtualizingTreeViewBinding::TargetReadBack() {
  if (m_targetSync.IsStarted()) m_targetSync.SyncFromViewModel();
  return m_target;
}

// Null when there is no tree or the tree holds no dragged items.
VirtualizingTreeViewBinding::Items VirtualizingTreeViewBinding::DraggedItems() const {
  const VirtualizingTreeView* tree = m_treeView.Get();
  return tree && tree->DragItems() ? ::Binding::Sequence::Of(*tree->DragItems()) : nullptr;
}

Reflection::Value VirtualizingTreeViewBinding::DropTarget() const {
  const VirtualizingTreeView* tree = m_treeView.Get();
  return tree ? tree->DropTarget() : Value();
}

// A missing tree and a missing selection both come back as an empty list, which callers hand to
// the data as "nothing selected".
ItemList VirtualizingTreeViewBinding::SelectedItemsOf() const {
  const VirtualizingTreeView* tree = m_treeView.Get();
  return tree && tree->SelectedItems() ? *tree->SelectedItems() : ItemList();
}

// ---- The data ----

void VirtualizingTreeViewBinding::BindData() {
  // The tree may be null here; the data is then still stored and subscribed to, and only the
  // tree's settings and items are skipped.
  VirtualizingTreeView* tree = m_treeView.Get();
  // The path is already resolved up to its owner, so only the last part is looked up:
  // "Owner.Items" has its last dot at 5 and gives "Items", and a name without a dot is used whole.
  const std::size_t dot = ViewModelPropertyName.rfind('.');
  const std::string member = dot == std::string::npos ? ViewModelPropertyName : ViewModelPropertyName.substr(dot + 1);
  const Reflection::TypeInfo* type = m_viewModel.Type();
  const Reflection::DataMemberInfo* property = type ? type->GetProperty(member) : nullptr;
  // A view model without a type ends here too, with an empty type name in the message.
  if (!property) {
    throw ::Binding::BindingException(::Binding::BindingFailure::MemberNotFound,
                                      "Expected property " + ViewModelPropertyName + ", but it wasn't found on type " +
                                          (type ? type->FullName() : std::string()) + ".");
  }
  const Value data = property->GetValue(m_viewModel);
  // No data is a valid state: the tree is emptied and no forwarder is set, so the handlers that
  // test m_forwarder leave the data alone.
  if (data.IsEmpty()) {
    if (tree) tree->SetItems(std::nullopt, false);
    return;
  }
  const HierarchicalDataForwarder* forwarder = HierarchicalDataForwarder::Find(*data.Type());
  if (!forwarder) {
    throw ::Binding::BindingException(::Binding::BindingFailure::InvalidType, "Property " + ViewModelPropertyName +
                                                                                  " is not a IHierarchicalData and cannot be used.");
  }
  // Both are set before Subscribe, which reads them, and before SetItems, whose rows ask for flags
  // and children through them.
  m_forwarder = forwarder;
  m_data = data;
  Subscribe();
  if (!tree) return;
  // These are the flags of the whole source. Their layout differs from the item flags read in
  // OnItemDataBinding, so bit numbers must not be carried from one to the other.
  const auto flags = static_cast<std::int32_t>(forwarder->GetFlags(data));
  tree->CanMultiSelect = Bit(flags, 0);
  tree->CanSelectAll = Bit(flags, 1);
  tree->CanUnselectAll = Bit(flags, 2);
  tree->CanEdit = Bit(flags, 4);
  tree->CanRemove = Bit(flags, 5);
  // Dragging is needed for reordering as well as reparenting, so either bit allows it: flags 128
  // set only bit 7 and give CanDrag and CanReparent, but not CanReorder.
  tree->CanDrag = Bit(flags, 6) || Bit(flags, 7);
  tree->CanReorder = Bit(flags, 6);
  tree->CanReparent = Bit(flags, 7);
  // An empty parent asks for the roots. The settings above are in place before the items arrive,
  // and false passes resetSelection as off.
  tree->SetItems(forwarder->GetChildren(data, Value()), false);
}

// A source that is not a notifier throws InvalidCastException.
void VirtualizingTreeViewBinding::Subscribe() {
  // Needs m_forwarder and m_data to be set; callers that cannot be sure test m_forwarder first.
  INotifyHierarchicalDataChanged* notifier = m_forwarder->Notifier(m_data);
  if (!notifier) throw VornEngine::InvalidCastException("The data source does not announce its changes.");
  m_dataSubscription = notifier->HierarchicalDataChanged().Subscribe(
      INotifyHierarchicalDataChanged::ChangedEvent::Handler::Bind(this, &VirtualizingTreeViewBinding::OnDataChanged));
}

// The subscription goes first, so no notice can arrive once the forwarder is null. m_viewModel
// stays, which lets BindData follow directly.
void VirtualizingTreeViewBinding::UnbindData() {
  m_dataSubscription.Reset();
  m_forwarder = nullptr;
  m_data = Value();
}

// The meaning of the target depends on the action: the parent for Add, a position for Insert, the
// old parent for ChangeParent, a sibling for the sibling actions, and the item to scroll to for
// Select.
void VirtualizingTreeViewBinding::OnDataChanged(INotifyHierarchicalDataChanged*,
                                                const HierarchicalDataChangedEventArgs& args) {
  VirtualizingTreeView* tree = m_treeView.Get();
  if (!tree) return;
  const Value& item = args.Item();
  const Value& target = args.TargetItem();
  switch (args.Action()) {
    case Action::Add:
      AddItem(target, item);
      break;
    case Action::Insert:
      // The target holds a 32-bit index here, not an item. An item already listed is left where it
      // is.
      if (tree->IndexOf(item) < 0) tree->Insert(target.Get<std::int32_t>(), item);
      break;
    case Action::Remove:
      // Both values empty stand for the selection. This removal is not muted, so OnItemsRemoving
      // still filters it and OnItemsRemoved still raises its event.
      if (item.IsEmpty() && target.IsEmpty()) {
        tree->RemoveSelectedItems();
      } else {
        // The data has already made this removal; muted, it is neither filtered by CanRemove nor
        // announced through ItemsRemoved.
        const VornEngine::ScopedFlag muted(m_muteRemoval);
        RemoveItem(item);
        // Bound again only after the removal, so that the parent's row can reflect whether it
        // still has children.
        tree->DataBindItem(target);
      }
      break;
    case Action::RemoveSelected:
      break;
    case Action::SetNextSibling:
      tree->SetNextSibling(item, target);
      break;
    case Action::SetPrevSibling:
      tree->SetPrevSibling(item, target);
      break;
    case Action::ChangeParent:
      ChangeParent(item, target);
      break;
    case Action::Expand: {
      // Without the flag OnItemExpanded would send the expansion back to the data that asked for
      // it.
      const VornEngine::ScopedFlag muted(m_muteExpanded);
      tree->Expand(item);
      break;
    }
    case Action::Collapse: {
      const VornEngine::ScopedFlag muted(m_muteCollapsed);
      tree->Collapse(item);
      break;
    }
    case Action::Select: {
      // Mutes the binding's own SelectionChanged event too, not just the call back into the data.
      const VornEngine::ScopedFlag muted(m_muteSelection);
      tree->SetSelectedItems(ToItemList(::Binding::Sequence::FromValue(item)));
      // Scrolls only for a target outside the viewport, so a visible one does not make the list
      // jump.
      if (!target.IsEmpty() && !tree->IsInViewport(target)) tree->ScrollIntoView(target);
      break;
    }
    case Action::Reset:
      // With an item only its row is bound again; without one the source is read afresh from the
      // view model, subscription included.
      if (!item.IsEmpty()) {
        tree->DataBindItem(item);
      } else {
        UnbindData();
        BindData();
      }
      break;
    case Action::DataBindVisible:
      tree->DataBindVisible();
      break;
  }
}

// Missing ancestors first, from the top down.
void VirtualizingTreeViewBinding::AddItem(const Value& parent, const Value& item) {
  // Recursion ends at a loaded ancestor or an empty parent. For C under B under A with none
  // loaded, AddChild runs for A as a root, then B under A, then C under B.
  VirtualizingTreeView& tree = *m_treeView;
  if (!parent.IsEmpty() && tree.IndexOf(parent) < 0) AddItem(m_forwarder->GetParent(m_data, parent), parent);
  // Keeps an item that is already listed from being added twice.
  if (tree.IndexOf(item) < 0) tree.AddChild(parent, item);
}

// The qualified call reaches the base control's removal on purpose: the tree's own Remove for one
// item throws NotSupportedException.
void VirtualizingTreeViewBinding::RemoveItem(const Value& item) { m_treeView->VirtualizingItemsControl::Remove(item); }

void VirtualizingTreeViewBinding::ChangeParent(const Value& item, const Value& oldParent) {
  VirtualizingTreeView& tree = *m_treeView;
  // The data has already moved the item, so this is the new parent. The states below are gathered
  // before the tree is touched, so oldExpanded describes the old parent before its rows change.
  const Value parent = m_forwarder->GetParent(m_data, item);
  // Roots have no parent row that could be collapsed, so an empty parent counts as expanded.
  const bool parentExpanded = parent.IsEmpty() || tree.IsExpanded(parent);
  const bool oldHasChildren = !oldParent.IsEmpty() && m_forwarder->HasChildren(m_data, oldParent);
  const bool oldExpanded = !oldParent.IsEmpty() && tree.IsExpanded(oldParent);
  if (parentExpanded) {
    tree.ChangeParent(parent, item);
    // A collapsed old parent that lost its last child must not go on offering to expand. An
    // expanded one is left to the tree's ChangeParent.
    if (!oldParent.IsEmpty() && !oldExpanded && !oldHasChildren) {
      if (VirtualizingTreeViewItem* row = tree.GetTreeViewItem(oldParent)) row->SetCanExpand(false);
    }
    return;
  }
  // Children are listed only under expanded items, so the item loses its rows here and the new
  // parent merely gains an expander; expanding it later asks the data for its children.
  if (VirtualizingTreeViewItem* row = parent.IsEmpty() ? nullptr : tree.GetTreeViewItem(parent)) row->SetCanExpand(true);
  // The item still exists in the data, so taking its rows away must not be reported as a removal.
  const VornEngine::ScopedFlag muted(m_muteRemoval);
  RemoveItem(item);
  tree.DataBindItem(oldParent);
}

// ---- Drop kinds ----

void VirtualizingTreeViewBinding::SetLastDropAction(ItemDropAction action) {
  // Drag events repeat, but the UI events mark changes: None, SetLastChild, SetLastChild, None
  // raises ItemsSetLastChild once and then ItemsCancelDrop once.
  if (action == m_lastDropAction) return;
  m_lastDropAction = action;
  switch (action) {
    case ItemDropAction::None:
      ItemsCancelDrop.Invoke();
      break;
    case ItemDropAction::SetLastChild:
      ItemsSetLastChild.Invoke();
      break;
    case ItemDropAction::SetPrevSibling:
      ItemsSetPrevSibling.Invoke();
      break;
    case ItemDropAction::SetNextSibling:
      ItemsSetNextSibling.Invoke();
      break;
  }
}

VornEngine::Routine VirtualizingTreeViewBinding::ClearAfterYield(bool sourceItems) {
  // Yielding first keeps the values readable after the event that started the routine; they are
  // cleared when it is resumed.
  co_yield nullptr;
  if (sourceItems) SetSourceItems(nullptr);
  SetTarget(Value());
}

// Target is valid only while the event runs. A handler that needs it later has to keep its own
// copy.
void VirtualizingTreeViewBinding::RaiseAbout(const Value& target, UIEvent& event) {
  SetTarget(target);
  event.Invoke();
  SetTarget(Value());
}

// ---- Tree events ----

void VirtualizingTreeViewBinding::OnItemDataBinding(Object*, VirtualizingTreeViewItemDataBindingArgs& args) {
  // Templates are set up even without data; only the flags and HasChildren depend on the
  // forwarder.
  InitPresenterTemplates(args.ItemPresenter.Get(), args.EditorPresenter.Get(), args.Item);
  if (!m_forwarder) return;
  const auto flags = static_cast<std::int32_t>(m_forwarder->GetItemFlags(m_data, args.Item));
  // Bit 7 governs both dragging and changing the parent. Item flags 136 set bits 3 and 7: the item
  // can be selected, dragged and moved to another parent, but neither edited nor used as a parent.
  args.SetCanDrag(Bit(flags, 7));
  args.SetCanBeParent(Bit(flags, 8));
  args.SetCanSelect(Bit(flags, 3));
  args.SetCanEdit(Bit(flags, 4));
  args.SetCanChangeParent(Bit(flags, 7));
  args.HasChildren = m_forwarder->HasChildren(m_data, args.Item);
}

void VirtualizingTreeViewBinding::OnItemExpanding(Object*, VirtualizingItemExpandingArgs& args) {
  // Answers the tree's request for children; without data args.Children stays as it came.
  if (m_forwarder) args.Children = m_forwarder->GetChildren(m_data, args.Item);
}

void VirtualizingTreeViewBinding::OnItemExpanded(Object*, VirtualizingItemExpandingArgs& args) {
  if (!m_muteExpanded && m_forwarder) m_forwarder->Expand(m_data, args.Item);
}

void VirtualizingTreeViewBinding::OnItemCollapsed(Object*, VirtualizingItemCollapsedArgs& args) {
  if (!m_muteCollapsed && m_forwarder) m_forwarder->Collapse(m_data, args.Item);
}

void VirtualizingTreeViewBinding::OnSelectionChanged(Object*, SelectionChangedArgs&) {
  // Returns before both steps, since a selection that came from the data is already known there.
  if (m_muteSelection) return;
  // The data is told first, so handlers of SelectionChanged find its selection up to date.
  if (m_forwarder) m_forwarder->Select(m_data, SelectedItemsOf());
  SelectionChanged.Invoke();
}

// From the last entry to the first, so that dropping one keeps the positions of those still to be seen.
void VirtualizingTreeViewBinding::OnItemsRemoving(Object*, ItemsCancelArgs& args) {
  if (m_muteRemoval || !m_forwarder || !args.Items) return;
  ItemList& items = *args.Items;
  // The signed index makes an empty list start at -1 and skip the loop. With a, b, c and b not
  // removable, c is kept, b is erased at 1, and a is still found at 0.
  for (auto i = static_cast<std::ptrdiff_t>(items.size()) - 1; i >= 0; --i) {
    const auto flags = m_forwarder->GetItemFlags(m_data, items[static_cast<std::size_t>(i)]);
    if (!HasAny(flags, HierarchicalDataItemFlags::CanRemove)) items.erase(items.begin() + i);
  }
}

void VirtualizingTreeViewBinding::OnItemsRemoved(Object*, ItemsRemovedArgs& args) {
  if (m_muteRemoval) return;
  // Nothing here takes the items out of the data: handlers of ItemsRemoved get them through
  // SourceItems, which is valid only until this method ends.
  SetSourceItems(::Binding::Sequence::Of(args.Items));
  SetTarget(Value());
  ItemsRemoved.Invoke();
  // Comes after the event, so the data receives the selection left once handlers have run.
  if (m_forwarder) m_forwarder->Select(m_data, SelectedItemsOf());
  SetSourceItems(nullptr);
}

void VirtualizingTreeViewBinding::OnItemBeginDrag(Object*, ItemArgs&) {
  // Ends an action left from an earlier drag, raising ItemsCancelDrop before the new drag's items
  // are published.
  if (m_lastDropAction != ItemDropAction::None) SetLastDropAction(ItemDropAction::None);
  SetSourceItems(DraggedItems());
  SetTarget(DropTarget());
  ItemsBeginDrag.Invoke();
}

void VirtualizingTreeViewBinding::OnItemDrag(Object*, ItemArgs&) {
  SetSourceItems(DraggedItems());
  SetTarget(DropTarget());
  // Follows the new target, so handlers of the drop-kind events already see the row they concern.
  SetLastDropAction(m_treeView ? m_treeView->DropAction() : ItemDropAction::None);
  ItemsDrag.Invoke();
}

void VirtualizingTreeViewBinding::OnItemDragEnter(Object*, ItemDropCancelArgs& args) {
  SetTarget(args.DropTarget);
  ItemDragEnter.Invoke();
  // A handler refuses the target by clearing it in the view model. A target that was empty from
  // the start cancels as well.
  if (TargetReadBack().IsEmpty()) args.Cancel = true;
}

void VirtualizingTreeViewBinding::OnItemDragExit(Object*) {
  // The event comes before the clearing, so handlers can still read the target being left.
  ItemDragExit.Invoke();
  SetTarget(Value());
}

void VirtualizingTreeViewBinding::OnItemBeginDrop(Object*, ItemDropCancelArgs& args) {
  // External drops are reported through OnDropExternal instead.
  if (args.IsExternal) return;
  SetSourceItems(DraggedItems());
  SetTarget(DropTarget());
  ItemsBeginDrop.Invoke();
  // The same veto as on entering a row, here stopping the drop itself.
  if (TargetReadBack().IsEmpty()) args.Cancel = true;
}

// The data follows the rows the tree already moved, without its notices coming back meanwhile.
void VirtualizingTreeViewBinding::OnItemDrop(Object*, ItemDropArgs& args) {
  if (args.IsExternal || !m_treeView) return;
  SetSourceItems(::Binding::Sequence::Of(args.DragItems));
  SetTarget(DropTarget());
  if (m_forwarder) {
    const HierarchicalDataForwarder& data = *m_forwarder;
    // The callbacks work on this copy and the forwarder reference, so the whole drop goes to one
    // source even if the binding's data changes meanwhile.
    const Value source = m_data;
    m_dataSubscription.Reset();
    try {
      // The tree's callbacks name the item first, the data's calls the parent first, hence the
      // swapped arguments. The empty callback leaves the parent change to Remove, Insert and Add.
      VirtualizingTreeViewExtension<Value>::ItemDropStdHandler(
          *m_treeView, &args, [&](const Value& item) { return data.GetParent(source, item); },
          [](const Value&, const Value&) {},
          [&](const Value& item, const Value& parent) { return data.IndexOf(source, parent, item); },
          [&](const Value& item, const Value& parent) { data.Remove(source, parent, item); },
          [&](const Value& item, const Value& parent, int index) { data.Insert(source, parent, item, index); },
          [&](const Value& item, const Value& parent) { data.Add(source, parent, item); });
    } catch (...) {
      // Needed on the failing path as well: otherwise later changes in the data would no longer
      // reach the tree. The test covers a binding that was unbound during the drop.
      if (m_forwarder) Subscribe();
      throw;
    }
    if (m_forwarder) Subscribe();
  }
  ItemsDrop.Invoke();
  // A drop onto a row without children opens it before the data has it as a parent, when the data could not count
  // it open; now the dropped items are its children, the data takes the tree's state.
  if (const Value target = DropTarget(); m_forwarder && !target.IsEmpty() && m_treeView && m_treeView->IsExpanded(target))
    m_forwarder->Expand(m_data, target);
  StartRoutine(ClearAfterYield(true));
}

void VirtualizingTreeViewBinding::OnItemEndDrag(Object*, ItemArgs& args) {
  // Takes the items from the event rather than from the tree's drag state.
  SetSourceItems(::Binding::Sequence::Of(args.Items));
  SetTarget(DropTarget());
  ItemsEndDrag.Invoke();
  StartRoutine(ClearAfterYield(true));
}

void VirtualizingTreeViewBinding::OnBeginDragExternal(Object*) { ExternalBeginDrag.Invoke(); }

void VirtualizingTreeViewBinding::OnDragExternal(Object*) {
  // An external drag publishes only a target, as its content is not made of tree items;
  // SourceItems is not touched.
  SetTarget(DropTarget());
  SetLastDropAction(m_treeView ? m_treeView->DropAction() : ItemDropAction::None);
  ExternalDrag.Invoke();
}

void VirtualizingTreeViewBinding::OnDropExternal(Object*) {
  SetTarget(DropTarget());
  ExternalDrop.Invoke();
  // false leaves SourceItems alone, matching an external drop that never set it.
  StartRoutine(ClearAfterYield(false));
}

void VirtualizingTreeViewBinding::OnItemBeginEdit(Object*, VirtualizingTreeViewItemDataBindingArgs& args) {
  RaiseAbout(args.Item, ItemBeginEdit);
}

void VirtualizingTreeViewBinding::OnItemEndEdit(Object*, VirtualizingTreeViewItemDataBindingArgs& args) {
  RaiseAbout(args.Item, ItemEndEdit);
}

void VirtualizingTreeViewBinding::OnItemHold(Object*, ItemArgs& args) {
  // Holds without pointer data, or from a pointer whose id is not 0, raise nothing.
  if (args.PointerEventData && args.PointerEventData->PointerId() == 0) RaiseAbout(First(args), ItemHold);
}

void VirtualizingTreeViewBinding::OnItemClick(Object*, ItemArgs& args) {
  if (!args.PointerEventData) return;
  const Button button = args.PointerEventData->Button();
  // Other buttons leave before Target is changed.
  if (button != Button::Left && button != Button::Right) return;
  SetTarget(First(args));
  (button == Button::Left ? ItemLeftClick : ItemRightClick).Invoke();
  // Unlike a double click, a click keeps its target until the routine resumes, so it can still be
  // read after the event.
  StartRoutine(ClearAfterYield(false));
}

void VirtualizingTreeViewBinding::OnItemDoubleClick(Object*, ItemArgs& args) {
  if (!args.PointerEventData) return;
  const Button button = args.PointerEventData->Button();
  if (button == Button::Left) RaiseAbout(First(args), ItemDoubleLeftClick);
  if (button == Button::Right) RaiseAbout(First(args), ItemDoubleRightClick);
}

// Concerns the control as a whole, so no target is published.
void VirtualizingTreeViewBinding::OnClick(Object*, PointerEventArgs& args) {
  if (!args.Data) return;
  if (args.Data->Button() == Button::Left) LeftClick.Invoke();
  if (args.Data->Button() == Button::Right) RightClick.Invoke();
}

void VirtualizingTreeViewBinding::OnHold(Object*, PointerEventArgs&) { Hold.Invoke(); }

}  // namespace Arbelt::UIControls
