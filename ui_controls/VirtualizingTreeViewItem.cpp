/*
 * Keeps one row of the tree in step with the record of its bound item. SetItem swaps the record,
 * then refreshes indentation, expander and name from it. Expansion is read from the record, but a
 * change is passed to the tree, which the row asks to expand or collapse the item. Selection is
 * pulled from the record in OnLateUpdate. Indentation runs from the parent's record to this one
 * and on to the rows below, so a parent's indent has to be right before its children's are
 * computed.
 */
#include "ui_controls/VirtualizingTreeViewItem.h"

#include "platform/engine/SceneObject.h"
#include "ui_controls/TreeViewExpander.h"
#include "ui_controls/VirtualizingTreeView.h"

namespace Arbelt::UIControls {

using Switch = TreeViewExpander::SwitchedEvent::Handler;

VirtualizingTreeView* VirtualizingTreeViewItem::TreeView() const {
  return dynamic_cast<VirtualizingTreeView*>(ItemsControl());
}

void VirtualizingTreeViewItem::OnCreateOverride() {
  m_toggle = TreeViewExpander::SelectionToggleOf(*SceneObject());
  if (VornEngine::UI::Toggle* toggle = m_toggle.Get()) {
    // The toggle only displays the selection; user input must not flip it by itself.
    toggle->SetInteractable(false);
    toggle->SetIsOn(IsSelected());
  }
  m_expander = SceneObject()->GetComponentInChildren<TreeViewExpander>(true);
  if (TreeViewExpander* expander = m_expander.Get()) {
    expander->Switched.Subscribe(Switch::Bind(this, &VirtualizingTreeViewItem::SetIsExpanded));
  }
  UpdateExpander();
}

void VirtualizingTreeViewItem::OnDestroyOverride() {
  if (TreeViewExpander* expander = m_expander.Get()) {
    // Binding the same object and method again identifies the subscription made in
    // OnCreateOverride.
    expander->Switched.Unsubscribe(Switch::Bind(this, &VirtualizingTreeViewItem::SetIsExpanded));
  }
}

void VirtualizingTreeViewItem::OnFirstFrameOverride() {
  VirtualizingItemContainer::OnFirstFrameOverride();
  const VirtualizingTreeView* tree = TreeView();
  if (!tree) return;
  const bool selected = tree->IsItemSelected(Item());
  if (VornEngine::UI::Toggle* toggle = m_toggle.Get()) toggle->SetIsOn(selected);
  // The base version is called directly because the toggle has already been set above.
  if (selected != IsSelected()) VirtualizingItemContainer::SetIsSelected(selected);
  if (const Record parent = Parent()) {
    m_treeViewItemData->Indent = parent->Indent + tree->Indent;
    SetPadding(m_treeViewItemData->Indent);
  }
  if (CanExpand() && tree->AutoExpand) SetIsExpanded(true);
}

void VirtualizingTreeViewItem::OnLateUpdate() {
  // Calls the row's own override, so the toggle changes together with the selection state.
  if (IsSelected() != m_treeViewItemData->IsSelected) SetIsSelected(m_treeViewItemData->IsSelected);
}

void VirtualizingTreeViewItem::SetIsSelected(bool value) {
  if (IsSelected() == value) return;
  if (VornEngine::UI::Toggle* toggle = m_toggle.Get()) toggle->SetIsOn(value);
  VirtualizingItemContainer::SetIsSelected(value);
}

void VirtualizingTreeViewItem::SetItem(const Reflection::Value& item) {
  VirtualizingItemContainer::SetItem(item);
  const VirtualizingTreeView* tree = TreeView();
  Record record = tree ? tree->GetTreeViewItemContainerData(item) : nullptr;
  if (!record) {
    // The record pointer is never left null, since the accessors dereference it unchecked. The
    // empty record's missing item also makes the expansion and parent setters return early.
    m_treeViewItemData = std::make_shared<TreeViewItemContainerData>();
    SceneObject()->SetName("Null");
    return;
  }
  // The record must be in place before the two updates, which read it. It is held by pointer, and
  // UpdateChildrenIndent relies on that when it compares parents by address.
  m_treeViewItemData = std::move(record);
  UpdateIndent();
  UpdateExpander();
  SceneObject()->SetName(item.ToText() + " " + m_treeViewItemData->ToString());
}

void VirtualizingTreeViewItem::UpdateExpander() {
  TreeViewExpander* expander = m_expander.Get();
  if (!expander) return;
  expander->SetCanExpand(CanExpand());
  // An item marked expanded that cannot expand is shown closed.
  expander->SetIsOn(IsExpanded() && CanExpand());
}

void VirtualizingTreeViewItem::SetIsExpanded(bool value) {
  if (m_treeViewItemData->Item.IsEmpty() || value == IsExpanded()) return;
  if (TreeViewExpander* expander = m_expander.Get()) {
    expander->SetIsOn(value);
    expander->SetCanExpand(CanExpand());
  }
  VirtualizingTreeView* tree = TreeView();
  if (!tree) return;
  // A copy of the item, so the value stays valid even if the row is given another record during
  // the tree call.
  const Reflection::Value item = m_treeViewItemData->Item;
  if (value && CanExpand()) {
    tree->Internal_Expand(item);
  } else {
    tree->Internal_Collapse(item);
  }
}

void VirtualizingTreeViewItem::SetCanExpand(bool value) {
  if (m_treeViewItemData->Item.IsEmpty() || value == CanExpand()) return;
  m_treeViewItemData->CanExpand = value;
  if (TreeViewExpander* expander = m_expander.Get()) expander->SetCanExpand(value);
  // CanExpand is already false here, and an item that is not expanded makes this call return at
  // once.
  if (!value) SetIsExpanded(false);
}

void VirtualizingTreeViewItem::SetParent(const Record& parent) {
  if (m_treeViewItemData->Item.IsEmpty() || parent == Parent()) return;
  // The record's parent changes first because UpdateIndent reads it back.
  m_treeViewItemData->SetParent(parent);
  UpdateIndent();
}

void VirtualizingTreeViewItem::SetPadding(int left) {
  VornEngine::UI::HorizontalLayoutGroup* layout = ItemLayout.Get();
  if (!layout) return;
  VornEngine::UI::RectOffset padding = layout->Padding();
  padding.SetLeft(left);
  layout->SetPadding(padding);
}

void VirtualizingTreeViewItem::UpdateIndent() {
  const VirtualizingTreeView* tree = TreeView();
  const Record parent = Parent();
  if (parent && tree && ItemLayout) {
    // With a parent at 20 and a tree step of 20 this row gets 40, and its children below get 60.
    m_treeViewItemData->Indent = parent->Indent + tree->Indent;
    SetPadding(m_treeViewItemData->Indent);
    UpdateFollowingIndent();
    return;
  }
  // Reached by roots, and also when there is no tree or no layout to indent.
  m_treeViewItemData->Indent = 0;
  SetPadding(0);
  if (m_treeViewItemData->HasChildren(tree)) UpdateFollowingIndent();
}

void VirtualizingTreeViewItem::UpdateFollowingIndent() {
  const VirtualizingTreeView* tree = TreeView();
  if (!tree) return;
  const int index = tree->IndexOf(m_treeViewItemData->Item);
  // A negative index means the item is not in the tree's list, so there are no following rows to
  // adjust.
  if (index >= 0) UpdateChildrenIndent(*m_treeViewItemData, index + 1);
}

// Returns the index after the last row it re-indented.
int VirtualizingTreeViewItem::UpdateChildrenIndent(const TreeViewItemContainerData& parent, int index) {
  const VirtualizingTreeView* tree = TreeView();
  while (index < tree->ItemsCount()) {
    VirtualizingTreeViewItem* row = tree->GetTreeViewItem(tree->GetItemAt(index));
    // Rows lie in depth-first order, so the first one with another parent ends this level. An item
    // without a row ends it too.
    if (!row || row->m_treeViewItemData->Parent().get() != &parent) break;
    row->m_treeViewItemData->Indent = parent.Indent + tree->Indent;
    row->SetPadding(row->m_treeViewItemData->Indent);
    // The recursion returns where the next sibling would be. For rows A, B under A, C under B, D
    // under A and root E, starting with A at index 1: B is set, the nested call sets C and returns
    // 3, D is set, and E ends the walk with 4.
    index = UpdateChildrenIndent(*row->m_treeViewItemData, index + 1);
  }
  return index;
}

}  // namespace Arbelt::UIControls
