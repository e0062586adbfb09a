/*
 * Keeps a tree as one list in which a row is followed directly by its descendants, with parent
 * links telling the levels apart. Expanding a row asks subscribers for its children and inserts
 * them behind it; collapsing destroys the rows below it. A drop into a row only sets the parent
 * link, and the ParentChanged handler then moves the rows. Sibling drops move the rows first and
 * set the link under m_movingSiblings, so that the handler stays out.
 */
#include "ui_controls/TreeView.h"

#include <algorithm>
#include <unordered_set>

#include "platform/engine/Exceptions.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ScopedFlag.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutRebuilder.h"
#include "ui_controls/TreeViewItem.h"

namespace Arbelt::UIControls {

using Reflection::Value;

namespace {

// The row and its descendants, which follow it.
std::vector<TreeViewItem*> SubtreeOf(TreeViewItem& row, const TreeView& tree) {
  std::vector<TreeViewItem*> rows{&row};
  int index = tree.RowIndex(row) + 1;
  for (TreeViewItem* next = tree.GetTreeViewItem(index); next && next->IsDescendantOf(&row);
       next = tree.GetTreeViewItem(++index)) {
    rows.push_back(next);
  }
  return rows;
}
}  // namespace

TreeView& TreeView::operator=(const TreeView& other) {
  ItemsControlOf::operator=(other);
  Indent = other.Indent;
  CanReparent = other.CanReparent;
  AutoExpand = other.AutoExpand;
  return *this;
}

void TreeView::OnEnableOverride() {
  // The event belongs to the class and not to one tree, so the handler also receives changes from
  // rows of other trees and filters them with CanHandleEvent.
  TreeViewItem::ParentChanged.Subscribe(
      VornEngine::Event<VornEngine::Object*, ParentChangedEventArgs&>::Handler::Bind(this, &TreeView::OnItemParentChanged));
}

void TreeView::OnDisableOverride() {
  TreeViewItem::ParentChanged.Unsubscribe(
      VornEngine::Event<VornEngine::Object*, ParentChangedEventArgs&>::Handler::Bind(this, &TreeView::OnItemParentChanged));
}

ItemContainer* TreeView::InstantiateItemContainerOverride(VornEngine::SceneObject& row) {
  row.SetName("TreeViewItem");
  if (auto* existing = row.GetComponent<TreeViewItem>()) return existing;
  return row.AddComponent<TreeViewItem>();
}

void TreeView::AfterBinding(ItemContainer& row, const TreeViewItemDataBindingArgs& args) {
  if (auto* treeRow = dynamic_cast<TreeViewItem*>(&row)) treeRow->SetCanExpand(args.HasChildren);
}

TreeViewItem* TreeView::GetTreeViewItem(const Value& item) const {
  return dynamic_cast<TreeViewItem*>(GetItemContainer(item));
}

TreeViewItem* TreeView::GetTreeViewItem(int siblingIndex) const {
  return dynamic_cast<TreeViewItem*>(GetItemContainer(siblingIndex));
}

bool TreeView::IsExpanded(const Value& item) const {
  const TreeViewItem* row = GetTreeViewItem(item);
  return row && row->IsExpanded();
}

void TreeView::Remove(const Value&) {
  throw VornEngine::NotSupportedException("This method is not supported for TreeView use RemoveChild instead");
}

TreeViewItem* TreeView::InsertRow(int index, const Value& item, TreeViewItem* parent) {
  ItemList& items = MutableItems();
  index = std::clamp(index, 0, static_cast<int>(items.size()));
  items.insert(items.begin() + index, item);
  auto* row = static_cast<TreeViewItem*>(InstantiateItemContainer(index));
  {
    // The row already stands at its index, so the ParentChanged handler must not move it to the
    // end of the parent's children.
    const VornEngine::ScopedFlag placing(m_movingSiblings);
    row->SetParent(parent);
  }
  DataBindItem(item, *row);
  row->SetIndent(parent ? parent->Indent() + Indent : 0);
  return row;
}

// ---- Expansion ----

void TreeView::Expand(TreeViewItem& row) {
  if (m_expandSilently || !ItemExpanding.HasSubscribers()) return;
  ItemExpandingArgs args(row.Item);
  ItemExpanding.Raise(this, args);
  // Children left unset makes the row not expandable, and SetCanExpand then also takes back its
  // expanded state; an empty list keeps it expandable with nothing below. With the row at 4, three
  // children go to 5, 6 and 7.
  row.SetCanExpand(args.Children.has_value());
  if (args.Children) {
    int index = RowIndex(row) + 1;
    for (const Value& child : *args.Children) InsertRow(index++, child, &row);
  }
  UpdateSelectedIndex();
}

// Deepest first; the removed items leave the selection.
void TreeView::Collapse(TreeViewItem& row) {
  std::vector<TreeViewItem*> rows = SubtreeOf(row, *this);
  for (auto it = rows.rbegin(); it != rows.rend() - 1; ++it) {
    // Calls the base version below, since this class's override would collapse each row again and
    // update its parent. The item is a copy, so the argument does not refer into the row being
    // destroyed.
    const Value item = (*it)->Item;
    ItemsControl::DestroyItem(item);
  }
}

// ---- Children ----

void TreeView::AddChild(const Value& parent, const Value& item) {
  if (parent.IsEmpty()) {
    Add(item);
    return;
  }
  TreeViewItem* parentRow = GetTreeViewItem(parent);
  if (!parentRow) return;
  if (!parentRow->IsExpanded()) {
    parentRow->SetCanExpand(true);
    return;
  }
  const TreeViewItem* last = parentRow->LastDescendant();
  // Goes behind everything below the parent: with the parent at 2 and descendants at 3 to 5, the
  // new row gets 6.
  InsertRow(RowIndex(last ? *last : *parentRow) + 1, item, parentRow);
  UpdateSelectedIndex();
}

void TreeView::RemoveChild(const Value& parent, const Value& item, bool isLastChild) {
  if (parent.IsEmpty() || GetTreeViewItem(item)) {
    RemoveItems({item});
  } else if (isLastChild) {
    if (TreeViewItem* parentRow = GetTreeViewItem(parent)) parentRow->SetCanExpand(false);
  }
}

void TreeView::DestroyItem(const Value& item) {
  TreeViewItem* row = GetTreeViewItem(item);
  // Read while the row still exists; whether the parent has children left can only be asked once
  // the row is gone.
  TreeViewItem* parent = row ? row->Parent() : nullptr;
  if (row) Collapse(*row);
  ItemsControl::DestroyItem(item);
  if (parent) parent->SetCanExpand(parent->HasChildren());
}

void TreeView::ChangeParent(const Value& parent, const Value& item) {
  if (IsDropping()) return;
  TreeViewItem* row = GetTreeViewItem(item);
  if (!row) return;
  TreeViewItem* parentRow = GetTreeViewItem(parent);
  const Rows dragged{VornEngine::Ref<ItemContainer>(row)};
  if (CanDrop(dragged, parentRow)) Drop(dragged, parentRow, ItemDropAction::SetLastChild);
}

// ---- Drops ----

bool TreeView::CanDrop(const Rows& dragItems, const ItemContainer* dropTarget) const {
  if (!ItemsControlOf::CanDrop(dragItems, dropTarget)) return false;
  const auto* target = dynamic_cast<const TreeViewItem*>(dropTarget);
  // Refuses a target lying below a dragged row, which would close the parent links into a loop
  // that IsDescendantOf could walk forever.
  return !target || std::none_of(dragItems.begin(), dragItems.end(), [&](const auto& row) {
    return target->IsDescendantOf(dynamic_cast<const TreeViewItem*>(row.Get()));
  });
}

void TreeView::Drop(const Rows& dragItems, ItemContainer* dropTarget, ItemDropAction action) {
  auto* target = dynamic_cast<TreeViewItem*>(dropTarget);
  if (action == ItemDropAction::SetLastChild) {
    for (const auto& row : dragItems) {
      if (auto* treeRow = dynamic_cast<TreeViewItem*>(row.Get()); treeRow && treeRow != target)
        treeRow->SetParent(target);
    }
  } else if (target && action == ItemDropAction::SetNextSibling) {
    // Each row lands directly behind the target's subtree, so going backwards keeps the order: for
    // A and B, B is placed first and A then goes in front of it.
    for (auto it = dragItems.rbegin(); it != dragItems.rend(); ++it) {
      if (*it) SetNextSibling(*target, **it);
    }
  } else if (target && action == ItemDropAction::SetPrevSibling) {
    for (const auto& row : dragItems) {
      if (row) SetPrevSibling(*target, *row);
    }
  }
  UpdateSelectedIndex();
}

// Puts the row's subtree right after the anchor (or right before it), in order.
void TreeView::MoveSubtree(TreeViewItem& row, int position) {
  const std::vector<TreeViewItem*> rows = SubtreeOf(row, *this);
  int at = position;
  for (TreeViewItem* moved : rows) {
    const int from = RowIndex(*moved);
    // The position still counts a moved row that lies before it. For rows 1 and 2 sent to 5, the
    // first goes from 1 to 4, the second, now at 1, also goes to 4, and they end at 3 and 4.
    if (from < at) --at;
    MoveRow(*moved, at);
    ++at;
  }
}

void TreeView::SetNextSibling(ItemContainer& target, ItemContainer& row) {
  auto* t = dynamic_cast<TreeViewItem*>(&target);
  auto* r = dynamic_cast<TreeViewItem*>(&row);
  if (!t || !r || t == r || t->IsDescendantOf(r)) return;
  // The end of the target's subtree is found while the row keeps its old parent: were it a child
  // of the target, changing the link first would stop the search at it.
  const TreeViewItem* last = t->LastDescendant();
  MoveSubtree(*r, RowIndex(last ? *last : *t) + 1);
  const VornEngine::ScopedFlag moving(m_movingSiblings);
  r->SetParent(t->Parent());
  UpdateIndent(r->Item);
}

void TreeView::SetPrevSibling(ItemContainer& target, ItemContainer& row) {
  auto* t = dynamic_cast<TreeViewItem*>(&target);
  auto* r = dynamic_cast<TreeViewItem*>(&row);
  if (!t || !r || t == r || t->IsDescendantOf(r)) return;
  MoveSubtree(*r, RowIndex(*t));
  const VornEngine::ScopedFlag moving(m_movingSiblings);
  r->SetParent(t->Parent());
  UpdateIndent(r->Item);
}

// A row dropped into another (or given another parent by code) goes, with its descendants, to the end of the new
// parent's children; the new parent is expanded, silently when it had no children to ask for.
void TreeView::OnItemParentChanged(VornEngine::Object* sender, ParentChangedEventArgs& args) {
  auto* row = dynamic_cast<TreeViewItem*>(sender);
  if (!row || !CanHandleEvent(sender) || m_movingSiblings) return;
  const ItemDropAction action = MarkerAction();
  if (action != ItemDropAction::SetLastChild && action != ItemDropAction::None) return;
  TreeViewItem* parent = args.NewParent;
  if (parent && parent->CanExpand()) {
    parent->SetIsExpanded(true);
  } else if (parent) {
    // SetIsExpanded ignores a row that cannot expand, so this comes first. The flag keeps Expand
    // from raising ItemExpanding, where an answer without children would undo both settings.
    parent->SetCanExpand(true);
    const VornEngine::ScopedFlag silently(m_expandSilently);
    parent->SetIsExpanded(true);
  }
  const std::vector<TreeViewItem*> moved = SubtreeOf(*row, *this);
  const std::unordered_set<const TreeViewItem*> movedSet(moved.begin(), moved.end());
  int position = parent ? RowIndex(*parent) + 1 : static_cast<int>(ItemContainers().size());
  if (parent) {
    // Walks past everything under the new parent, the moved rows included; MoveSubtree allows for
    // those lying before the position.
    for (TreeViewItem* next = GetTreeViewItem(position);
         next && (movedSet.contains(next) || next->IsDescendantOf(parent)); next = GetTreeViewItem(++position)) {
    }
  }
  MoveSubtree(*row, position);
  // Must follow the move: HasChildren looks at the row directly below, and a moved first child
  // still standing there with its new parent would hide its former siblings.
  if (args.OldParent) args.OldParent->SetCanExpand(args.OldParent->HasChildren());
  UpdateIndent(row->Item);
  UpdateSelectedIndex();
}

// ---- Layout ----

void TreeView::UpdateIndent(const Value& item) {
  TreeViewItem* row = GetTreeViewItem(item);
  if (!row) return;
  // Parents come before their children in the list, so each row reads an indent that is already
  // new: below a parent at 40, a step of 20 gives 60 and then 80.
  for (TreeViewItem* each : SubtreeOf(*row, *this)) {
    each->SetIndent(each->Parent() ? each->Parent()->Indent() + Indent : 0);
  }
}

// Forcing the layout at once, rather than nudging the panel's height, leaves the height as it was however often
// it is called.
void TreeView::FixScrollRect() {
  VornEngine::UI::Canvas::ForceUpdateCanvases();
  if (auto* panel = dynamic_cast<VornEngine::UI::RectTransform*>(Panel.Get())) {
    VornEngine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*panel);
  }
}

}  // namespace Arbelt::UIControls
