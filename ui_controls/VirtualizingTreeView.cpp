/*
 * Keeps a tree as a flat list in depth-first order: an item's loaded descendants follow it
 * directly, and a collapsed item has none of them in the list. Expanding asks ItemExpanding for
 * the children and inserts them behind their parent; collapsing takes the whole run out again.
 * Parent links live in the records, and a change of parent raises the static ParentChanging event,
 * whose handler here moves the row and its subtree. Sibling placement moves the rows itself, and
 * m_placingSibling tells the handler to leave them alone. Where an item has a row, changes mostly
 * go through that row; otherwise they go to the record.
 */
#include "ui_controls/VirtualizingTreeView.h"

#include <unordered_set>

#include "platform/engine/Debug.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/ScopedFlag.h"
#include "ui_controls/VirtualizingItemDropMarker.h"
#include "ui_controls/VirtualizingScrollRect.h"
#include "ui_controls/VirtualizingTreeViewItem.h"

namespace Arbelt::UIControls {

using Reflection::Value;
using Records = std::vector<std::shared_ptr<ItemContainerData>>;
using Record = VirtualizingTreeView::Record;

namespace {

// The casts are unchecked: they hold because InstantiateItemContainerData creates each record of
// this control as a TreeViewItemContainerData. An override that creates another type would break
// every caller.
TreeViewItemContainerData& Tree(const ItemContainerData& record) {
  return const_cast<TreeViewItemContainerData&>(static_cast<const TreeViewItemContainerData&>(record));
}

}  // namespace

// ---- Records ----

std::shared_ptr<ItemContainerData> VirtualizingTreeView::InstantiateItemContainerData(const Value& item) {
  auto record = std::make_shared<TreeViewItemContainerData>();
  record->Item = item;
  return record;
}

Record VirtualizingTreeView::GetTreeViewItemContainerData(const Value& item) const {
  return std::static_pointer_cast<TreeViewItemContainerData>(GetItemContainerData(item));
}

Record VirtualizingTreeView::GetTreeViewItemContainerData(int index) const {
  return std::static_pointer_cast<TreeViewItemContainerData>(GetItemContainerData(index));
}

// Turns a plain pointer into the owning one by looking the record's item up in the list. Null in
// gives null out.
Record VirtualizingTreeView::Shared(const TreeViewItemContainerData* record) const {
  return record ? GetTreeViewItemContainerData(record->Item) : nullptr;
}

// Relies on the depth-first order and stops at the first record that is not a descendant. For the
// list P, A, A1, B, Q with A and B under P and A1 under A, it visits A, A1 and B and ends at Q.
// The action must not add, remove or move items, because the walk goes by index; DescendantItems
// collects them first for callers that do.
void VirtualizingTreeView::ForEachDescendant(const TreeViewItemContainerData& record,
                                             const std::function<void(const Record&)>& action) const {
  const int index = IndexOf(record.Item);
  if (index < 0) return;
  for (int i = index + 1; i < ItemsCount(); ++i) {
    const Record next = GetTreeViewItemContainerData(i);
    if (!next || !next->IsDescendantOf(&record)) return;
    action(next);
  }
}

ItemList VirtualizingTreeView::DescendantItems(const TreeViewItemContainerData& record) const {
  ItemList items;
  ForEachDescendant(record, [&](const Record& descendant) { items.push_back(descendant->Item); });
  return items;
}

VirtualizingTreeViewItem* VirtualizingTreeView::GetTreeViewItem(const Value& item) const {
  return dynamic_cast<VirtualizingTreeViewItem*>(GetItemContainer(item));
}

void VirtualizingTreeView::UpdateIndent(const Value& item) {
  if (VirtualizingTreeViewItem* row = GetTreeViewItem(item)) row->UpdateIndent();
}

// Changing the parent can run OnParentChanging, which moves rows, so indices taken before this
// call may no longer hold after it.
void VirtualizingTreeView::SetParent(TreeViewItemContainerData& record, const Record& parent) {
  if (VirtualizingTreeViewItem* row = GetTreeViewItem(record.Item)) {
    row->SetParent(parent);
  } else {
    record.SetParent(parent);
    // The row is looked up again here: the change of parent may have moved the item into view,
    // where it had no row before.
    UpdateIndent(record.Item);
  }
}

void VirtualizingTreeView::SetCanExpand(TreeViewItemContainerData& record, bool value) {
  if (VirtualizingTreeViewItem* row = GetTreeViewItem(record.Item)) {
    row->SetCanExpand(value);
  } else {
    record.CanExpand = value;
  }
}

// The item is made the first one shown, even if it is already in view further down. A disabled
// control ignores the request.
void VirtualizingTreeView::ScrollIntoView(const Value& item) {
  if (!IsActiveAndEnabled()) return;
  const int index = IndexOf(item);
  if (index >= 0 && ScrollRect()) ScrollRect()->SetIndex(index);
}

// ---- Lifecycle ----

void VirtualizingTreeView::OnEnableOverride() {
  // The event is static and shared by all trees, hence the CanHandleEvent test in the handler.
  // While this control is disabled, a change of parent moves none of its rows.
  TreeViewItemContainerData::ParentChanging.Subscribe(Handler::Bind(this, &VirtualizingTreeView::OnParentChanging));
}

void VirtualizingTreeView::OnDisableOverride() {
  TreeViewItemContainerData::ParentChanging.Unsubscribe(Handler::Bind(this, &VirtualizingTreeView::OnParentChanging));
}

// ---- Items ----

void VirtualizingTreeView::RaiseCollapseEvents(const Value& item) {
  VirtualizingItemCollapsedArgs args(item);
  ItemCollapsing.Raise(this, args);
  ItemCollapsed.Raise(this, args);
}

void VirtualizingTreeView::SetItems(const std::optional<ItemList>& items, bool resetSelection) {
  // Collapse events go out before the base replaces the list, while the old records can still be
  // read. Without subscribers the walk over all records is spared.
  if (ItemCollapsing.HasSubscribers() || ItemCollapsed.HasSubscribers()) {
    for (const auto& record : GetItemContainerData()) {
      if (Tree(*record).IsExpanded) RaiseCollapseEvents(record->Item);
    }
  }
  Base::SetItems(items, resetSelection);
}

void VirtualizingTreeView::RemoveItemContainerData(const Value& item) {
  if (ItemCollapsing.HasSubscribers() || ItemCollapsed.HasSubscribers()) {
    if (const Record record = GetTreeViewItemContainerData(item); record && record->IsExpanded) {
      RaiseCollapseEvents(item);
    }
  }
  Base::RemoveItemContainerData(item);
}

void VirtualizingTreeView::Remove(const Value&) { throw VornEngine::NotSupportedException("Use Remove Child instead"); }

// Removes the items together with their loaded descendants, which would otherwise stay in the list
// without their parent. Parents and descendants are collected first, because both are found
// through records that the removal takes away.
void VirtualizingTreeView::DestroyItems(const ItemList& items, bool unselect) {
  std::vector<Record> parents;
  ItemList descendants;
  for (const Value& item : items) {
    const Record record = GetTreeViewItemContainerData(item);
    if (!record) continue;
    if (Record parent = record->Parent()) parents.push_back(std::move(parent));
    const ItemList run = DescendantItems(*record);
    descendants.insert(descendants.end(), run.begin(), run.end());
  }
  if (!descendants.empty()) Base::DestroyItems(descendants, false);
  Base::DestroyItems(items, unselect);
  // Asked only after the removal, so that HasChildren sees what is left. Removing the two only
  // children of P lists P twice, which merely repeats the same setting.
  for (const Record& parent : parents) {
    if (parent->HasChildren(this)) continue;
    if (VirtualizingTreeViewItem* row = GetTreeViewItem(parent->Item)) row->SetCanExpand(false);
  }
}

void VirtualizingTreeView::AddChild(const Value& parent, const Value& item) {
  if (parent.IsEmpty()) {
    Add(item);
    return;
  }
  const Record parentData = GetTreeViewItemContainerData(parent);
  if (!parentData) return;
  // A collapsed parent has no children in the list, so the item is not inserted; the parent only
  // becomes expandable, and ItemExpanding has to supply the item later.
  if (!parentData->IsExpanded) {
    SetCanExpand(*parentData, true);
    return;
  }
  // The new child goes behind the parent's whole subtree, not just behind its last direct child.
  // With the parent at 2 and descendants at 3 and 4 it is inserted at 5; with no descendants, at
  // 3.
  const Record last = parentData->LastDescendant(this);
  const Record child = std::static_pointer_cast<TreeViewItemContainerData>(
      Insert(IndexOf(last ? last->Item : parent) + 1, item));
  SetParent(*child, parentData);
}

void VirtualizingTreeView::RemoveChild(const Value& parent, const Value& item) {
  // The base version is named because this class's own Remove throws.
  Base::Remove(ItemList{item});
  if (!parent.IsEmpty()) DataBindItem(parent);
}

// A loaded item is removed whether or not its row is in view, so that it cannot show again once scrolled to.
void VirtualizingTreeView::RemoveChild(const Value& parent, const Value& item, bool isLastChild) {
  if (parent.IsEmpty() || GetItemContainerData(item)) {
    Base::Remove(ItemList{item});
  } else if (isLastChild) {
    if (VirtualizingTreeViewItem* row = GetTreeViewItem(parent)) row->SetCanExpand(false);
  }
}

// Four cases: a parent that is not loaded takes the item out of the list with its subtree; an
// unloaded item is added only when it becomes a root; an unloaded item under a loaded parent
// changes nothing; and two loaded ones are handled like a drop, if CanDrop allows it. During a
// drop the call is ignored, as the drop itself is moving the rows.
void VirtualizingTreeView::ChangeParent(const Value& parent, const Value& item) {
  if (IsDropInProgress()) return;
  const Record target = parent.IsEmpty() ? nullptr : GetTreeViewItemContainerData(parent);
  if (!parent.IsEmpty() && !target) {
    if (GetItemContainerData(item)) DestroyItems(ItemList{item}, false);
    return;
  }
  const Record record = GetTreeViewItemContainerData(item);
  if (!record) {
    if (parent.IsEmpty()) Add(item);
    return;
  }
  const Records dragged{record};
  if (CanDrop(dragged, target.get())) DropInto(dragged, target);
}

// ---- Expansion ----

bool VirtualizingTreeView::IsExpanded(const Value& item) const {
  const Record record = GetTreeViewItemContainerData(item);
  return record && record->IsExpanded;
}

// True means that the item is in the list, even if it was expanded already. False is returned
// before Internal_Expand, which throws for an unknown item.
bool VirtualizingTreeView::Expand(const Value& item) {
  if (VirtualizingTreeViewItem* row = GetTreeViewItem(item)) {
    row->SetIsExpanded(true);
    return true;
  }
  if (!GetItemContainerData(item)) return false;
  Internal_Expand(item);
  return true;
}

void VirtualizingTreeView::Collapse(const Value& item) {
  if (VirtualizingTreeViewItem* row = GetTreeViewItem(item)) {
    row->SetIsExpanded(false);
  } else {
    Internal_Collapse(item);
  }
}

// True also for the record itself. Taking such an item as a child would close the parent chain
// into a loop, and walks up the chain, like the one here, would not end.
bool VirtualizingTreeView::IsOwnAncestor(const TreeViewItemContainerData& record, const Value& child) {
  if (child == record.Item) return true;
  for (Record parent = record.Parent(); parent; parent = parent->Parent()) {
    if (parent->Item == child) return true;
  }
  return false;
}

void VirtualizingTreeView::Internal_Expand(const Value& item) {
  const Record record = GetTreeViewItemContainerData(item);
  if (!record) throw VornEngine::ArgumentException("TreeViewItemContainerData not found", "item");
  if (record->IsExpanded) return;
  // Set before any event, so that a handler expanding the same item again returns at the test
  // above.
  record->IsExpanded = true;
  VirtualizingItemExpandingArgs args(item);
  // Used by MakeExpanded for a parent that had nothing to expand: no children are requested, only
  // ItemExpanded is raised.
  if (m_expandSilently) {
    ItemExpanded.Raise(this, args);
    return;
  }
  if (!ItemExpanding.HasSubscribers()) return;
  ItemExpanding.Raise(this, args);
  const std::optional<ItemList> children = args.Children;
  // Only a missing list takes the expander away; an empty list counts as a value and leaves it.
  SetCanExpand(*record, children.has_value());
  if (children) {
    {
      // The children are inserted in their final places, so their new parent must not set off the
      // handler that moves rows. The flag is static and affects all trees, so it is held only for
      // this block and is back before ItemExpanded is raised.
      const VornEngine::ScopedFlag silent(TreeViewItemContainerData::Internal_RaiseEvents, false);
      InsertChildren(*record, *children);
    }
    UpdateSelectedItemIndex();
  }
  ItemExpanded.Raise(this, args);
}

// Children new to the list go in with one change of the list; one already there keeps its row, and the next
// child follows it.
void VirtualizingTreeView::InsertChildren(TreeViewItemContainerData& record, const ItemList& children) {
  ItemList fresh;
  std::unordered_set<Value> seen;
  bool allFresh = true;
  for (const Value& child : children) {
    if (child.IsEmpty()) continue;
    if (IsOwnAncestor(record, child)) {
      VornEngine::Debug::LogWarning("Skipped child " + child.ToText() + " of " + record.Item.ToText() +
                                    ": it is the item itself or one of its ancestors");
      continue;
    }
    // A child named twice also counts as not fresh, which sends the list down the one-by-one path.
    // Once allFresh is false, seen is no longer filled, as nothing reads it after that.
    allFresh = allFresh && !GetItemContainerData(child) && seen.insert(child).second;
    fresh.push_back(child);
  }
  const Record parent = Shared(&record);
  int previous = IndexOf(record.Item);
  if (allFresh) {
    for (const auto& child : InsertRange(previous + 1, fresh)) SetParent(Tree(*child), parent);
    return;
  }
  for (const Value& child : fresh) {
    const bool present = GetItemContainerData(child) != nullptr;
    const auto childData = Insert(previous + 1, child);
    // With the parent at 2 and children A, B, C, where only B is already loaded, at 7: A goes in
    // at 3 and pushes B to 8, previous becomes 8, and C is inserted at 9.
    previous = present ? IndexOf(child) : previous + 1;
    SetParent(Tree(*childData), parent);
  }
}

void VirtualizingTreeView::Internal_Collapse(const Value& item) {
  const Record record = GetTreeViewItemContainerData(item);
  if (!record) return;
  VirtualizingItemCollapsedArgs collapsing(item);
  ItemCollapsing.Raise(this, collapsing);
  if (!record->IsExpanded) return;
  record->IsExpanded = false;
  // Copied before the removal, since the descendants can only be found while they still follow the
  // record.
  const ItemList descendants = DescendantItems(*record);
  if (!descendants.empty()) Base::DestroyItems(descendants, false);
  SetSelectedItems(std::optional<ItemList>(SelectedItems()));
  VirtualizingItemCollapsedArgs collapsed(item);
  ItemCollapsed.Raise(this, collapsed);
}

// ---- Rows ----

// The generic binding first (one ItemDataBinding), then the tree's own (a second one, with HasChildren).
void VirtualizingTreeView::DataBindItem(const Value& item, VirtualizingItemContainer* container) {
  Base::DataBindItem(item, container);
  auto* row = dynamic_cast<VirtualizingTreeViewItem*>(container);
  if (!row) return;
  row->Clear();
  if (item.IsEmpty()) {
    row->SetCanExpand(false);
    row->SetCanEdit(false);
    row->SetCanDrag(false);
    row->SetCanBeParent(false);
    row->SetCanChangeParent(false);
    row->SetCanSelect(false);
    row->UpdateIndent();
    return;
  }
  // The handler's answers are combined with the control's own settings for editing and dragging:
  // either one can forbid them.
  VirtualizingTreeViewItemDataBindingArgs args;
  args.Item = item;
  args.ItemPresenter = row->ItemPresenterObject();
  args.EditorPresenter = row->EditorPresenterObject();
  RaiseItemDataBinding(args);
  row->SetCanExpand(args.HasChildren);
  row->SetCanEdit(CanEdit && args.CanEdit());
  row->SetCanDrag(CanDrag && args.CanDrag());
  row->SetCanBeParent(args.CanBeParent());
  row->SetCanChangeParent(args.CanChangeParent());
  row->SetCanSelect(args.CanSelect());
  row->UpdateIndent();
  // Kept in the record too, because the row will be bound to other items when the list scrolls.
  if (const Record record = GetTreeViewItemContainerData(item)) {
    record->CanChangeParent = args.CanChangeParent();
    record->CanBeParent = args.CanBeParent();
  }
}

// ---- Drops ----

bool VirtualizingTreeView::CanDrop(const Records& dragItems, const ItemContainerData* dropTarget) const {
  if (!Base::CanDrop(dragItems, dropTarget)) return false;
  const auto* target = static_cast<const TreeViewItemContainerData*>(dropTarget);
  for (const auto& item : dragItems) {
    if (item.get() == dropTarget) return false;
    if (target && (!item || target->IsDescendantOf(static_cast<const TreeViewItemContainerData*>(item.get())))) {
      return false;
    }
  }
  return true;
}

void VirtualizingTreeView::Drop(const Records& dragItems, const ItemContainerData& dropTarget, ItemDropAction action) {
  if (action == ItemDropAction::SetLastChild) {
    DropInto(dragItems, Shared(&Tree(dropTarget)));
    return;
  }
  if (action == ItemDropAction::SetNextSibling) {
    // Each item lands directly behind the target, so the last goes first to keep the order:
    // dropping A, B on T gives T, B and then T, A, B. Placing before T works forwards: A, T and
    // then A, B, T.
    for (auto it = dragItems.rbegin(); it != dragItems.rend(); ++it) SetNextSiblingInternal(dropTarget, **it);
  } else if (action == ItemDropAction::SetPrevSibling) {
    for (const auto& item : dragItems) SetPrevSiblingInternal(dropTarget, *item);
  }
  UpdateSelectedItemIndex();
}

// The parent-change handler moves the rows.
void VirtualizingTreeView::DropInto(const Records& dragItems, const Record& target) {
  for (const auto& item : dragItems) {
    if (target) {
      if (!item || item.get() == target.get()) continue;
      if (target->IsDescendantOf(&Tree(*item))) break;
    }
    SetParent(Tree(*item), target);
  }
  UpdateSelectedItemIndex();
}

// Moves one row and nothing else. The qualified call bypasses this class's SetNextSiblingInternal,
// which would move the subtree and change the parent as well.
void VirtualizingTreeView::MoveRowAfter(const TreeViewItemContainerData& anchor, const TreeViewItemContainerData& row) {
  VirtualizingItemsControl::SetNextSiblingInternal(anchor, row);
}

void VirtualizingTreeView::SetNextSiblingInternal(const ItemContainerData& sibling, const ItemContainerData& nextSibling) {
  const VornEngine::ScopedFlag placing(m_placingSibling, true);
  TreeViewItemContainerData& moved = Tree(nextSibling);
  // The anchor is the end of the sibling's subtree; directly behind the sibling itself, the row
  // would split it from its children.
  const Record last = Tree(sibling).LastDescendant(this);
  // Must be read before the row moves, because afterwards its children no longer stand behind it.
  const Record firstChild = moved.FirstChild(this);
  MoveRowAfter(last ? *last : Tree(sibling), moved);
  if (firstChild) MoveSubtree(moved, firstChild);
  SetParent(moved, Tree(sibling).Parent());
  UpdateIndent(moved.Item);
}

void VirtualizingTreeView::SetPrevSiblingInternal(const ItemContainerData& sibling, const ItemContainerData& prevSibling) {
  const VornEngine::ScopedFlag placing(m_placingSibling, true);
  TreeViewItemContainerData& moved = Tree(prevSibling);
  const Record firstChild = moved.FirstChild(this);
  // No search for an anchor is needed here: the place directly before the sibling is already
  // outside its subtree.
  VirtualizingItemsControl::SetPrevSiblingInternal(sibling, moved);
  if (firstChild) MoveSubtree(moved, firstChild);
  SetParent(moved, Tree(sibling).Parent());
  UpdateIndent(moved.Item);
}

// The former descendants follow the parent in their old order.
void VirtualizingTreeView::MoveSubtree(TreeViewItemContainerData& parent, Record child) {
  const int a = IndexOf(parent.Item);
  const int b = IndexOf(child->Item);
  UpdateIndent(parent.Item);
  const TreeViewItemContainerData* previous = &parent;
  int i = b;
  while (child && child.get() != &parent && child->IsDescendantOf(&parent)) {
    MoveRowAfter(*previous, *child);
    UpdateIndent(child->Item);
    // If the parent moved up, a child leaves from b and returns above it, so the next stands one
    // further: in P, X, C1, C2 moving C1 gives P, C1, X, C2, and i goes from 2 to 3. If it moved
    // down, as in C1, C2, X, P, taking C1 out brings C2 to the same index, and i stays 0.
    if (a < b) ++i;
    previous = child.get();
    child = GetTreeViewItemContainerData(i);
  }
}

// A parent that is not expanded yet is expanded first, so that the moved row lands after its loaded children.
void VirtualizingTreeView::MakeExpanded(TreeViewItemContainerData& parent) {
  VirtualizingTreeViewItem* row = GetTreeViewItem(parent.Item);
  if (!row) {
    parent.CanExpand = true;
    parent.IsExpanded = true;
    return;
  }
  if (row->CanExpand()) {
    row->SetIsExpanded(true);
    return;
  }
  // This parent had no children to offer, so it is made expandable and expanded with
  // m_expandSilently set, which keeps ItemExpanding from being raised.
  row->SetCanExpand(true);
  const VornEngine::ScopedFlag silent(m_expandSilently, true);
  row->SetIsExpanded(true);
}

void VirtualizingTreeView::OnParentChanging(TreeViewItemContainerData* sender, VirtualizingParentChangedEventArgs& args) {
  if (!CanHandleEvent(sender)) return;
  TreeViewItemContainerData& moved = *sender;
  const ItemDropAction action = DropAction();
  // Only moves to the end of a parent's children are placed here, from DropInto or from setting a
  // parent directly. For sibling placement the rows are already where they belong.
  if (!m_placingSibling && (action == ItemDropAction::SetLastChild || action == ItemDropAction::None)) {
    TreeViewItemContainerData* parent = args.NewParent;
    // Comes before any look at the list, since expanding can insert rows and change which child is
    // the last.
    if (parent) MakeExpanded(*parent);
    const Record firstChild = moved.FirstChild(this);
    Record anchor;
    if (parent) {
      anchor = parent->LastChild(this);
      if (!anchor) anchor = Shared(parent);
    } else {
      anchor = LastItemContainerData() ? GetTreeViewItemContainerData(ItemsCount() - 1) : nullptr;
    }
    if (anchor && anchor.get() != &moved) {
      // The row goes behind everything under the last child: if P holds A and A holds A1, it lands
      // after A1. A parent without children is its own anchor; at root level the anchor is the
      // last item of the list.
      const Record last = anchor->LastDescendant(this);
      const TreeViewItemContainerData& after = last ? *last : *anchor;
      // A row cannot be placed behind itself or its own descendants; in that case it already
      // stands at the end and stays there.
      if (&after != &moved && !after.IsDescendantOf(&moved)) MoveRowAfter(after, moved);
    }
    if (firstChild) MoveSubtree(moved, firstChild);
  }
  // Tested after the rows have moved. A former parent left without children loses its expander,
  // whichever way the move was made.
  if (TreeViewItemContainerData* old = args.OldParent; old && !old->HasChildren(this)) SetCanExpand(*old, false);
}

}  // namespace Arbelt::UIControls
