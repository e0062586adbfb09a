/*
 * Carries one row's place in the tree: its parent link, its indent, and whether it can expand and
 * is expanded. Positions are not stored; the searches for children and descendants ask the tree
 * for rows by index and rely on descendants following their ancestor directly. A tap goes from the
 * expander through SetIsExpanded to the tree, which inserts or removes rows. Changing the parent
 * raises ParentChanged, on which the tree moves the rows.
 */
#include "ui_controls/TreeViewItem.h"

#include "platform/engine/SceneObject.h"
#include "ui_controls/TreeView.h"
#include "ui_controls/TreeViewExpander.h"

namespace Arbelt::UIControls {

using Switch = TreeViewExpander::SwitchedEvent::Handler;

void TreeViewItem::OnCreateOverride() {
  m_expander = SceneObject()->GetComponentInChildren<TreeViewExpander>(true);
  m_itemLayout = SceneObject()->GetComponentInChildren<VornEngine::UI::HorizontalLayoutGroup>(true);
  m_toggle = TreeViewExpander::SelectionToggleOf(*SceneObject());
  // This toggle only displays the selection, which SetIsSelected writes to it.
  if (VornEngine::UI::Toggle* toggle = m_toggle.Get()) toggle->SetInteractable(false);
  if (TreeViewExpander* expander = m_expander.Get()) {
    expander->Switched.Subscribe(Switch::Bind(this, &TreeViewItem::OnExpanderSwitched));
  }
}

void TreeViewItem::OnDestroyOverride() {
  if (TreeViewExpander* expander = m_expander.Get()) {
    expander->Switched.Unsubscribe(Switch::Bind(this, &TreeViewItem::OnExpanderSwitched));
  }
}

// The selection without events, the indent from the parent, and expanded at once when the tree says so.
void TreeViewItem::OnFirstFrameOverride() {
  UIControls::TreeView* tree = Tree();
  if (!tree) return;
  SetSelectedState(tree->IsItemSelected(Item));
  if (VornEngine::UI::Toggle* toggle = m_toggle.Get()) toggle->SetIsOnWithoutNotify(IsSelected());
  SetIndent(m_parent ? m_parent->Indent() + tree->Indent : 0);
  if (m_canExpand && tree->AutoExpand) SetIsExpanded(true);
}

void TreeViewItem::OnExpanderSwitched(bool isOn) { SetIsExpanded(isOn); }

UIControls::TreeView* TreeViewItem::Tree() const {
  // Searched again on each call until a tree is found, then kept.
  if (!m_treeView) m_treeView = SceneObject()->GetComponentInParent<UIControls::TreeView>(true);
  return m_treeView.Get();
}

int TreeViewItem::OwnIndex() const {
  const UIControls::TreeView* tree = Tree();
  return tree ? tree->RowIndex(*this) : -1;
}

TreeViewItem* TreeViewItem::RowAt(int index) const {
  const UIControls::TreeView* tree = Tree();
  return tree ? tree->GetTreeViewItem(index) : nullptr;
}

void TreeViewItem::SetParent(TreeViewItem* parent) {
  if (m_parent.Get() == parent) return;
  TreeViewItem* old = m_parent.Get();
  // Stored before the event, since the tree's handler finds the row's new place through this link.
  m_parent = parent;
  ParentChangedEventArgs args(old, parent);
  ParentChanged.Raise(this, args);
}

void TreeViewItem::SetIndent(int indent) {
  // Kept even without a layout group, as child rows add their step to it.
  m_indent = indent;
  if (VornEngine::UI::HorizontalLayoutGroup* layout = m_itemLayout.Get()) {
    VornEngine::UI::RectOffset padding = layout->Padding();
    padding.SetLeft(indent);
    layout->SetPadding(padding);
  }
}

void TreeViewItem::SetCanExpand(bool value) {
  m_canExpand = value;
  if (TreeViewExpander* expander = m_expander.Get()) expander->SetCanExpand(value);
  if (value || !m_isExpanded) return;
  // Done here and not through SetIsExpanded, which ignores a row that can no longer expand.
  m_isExpanded = false;
  if (TreeViewExpander* expander = m_expander.Get()) expander->SetIsOn(false);
  if (UIControls::TreeView* tree = Tree()) tree->Collapse(*this);
}

void TreeViewItem::SetIsExpanded(bool value) {
  if (value == m_isExpanded || !m_canExpand) return;
  // Set before the tree is called: Expand may get no children and call SetCanExpand, which resets
  // this flag.
  m_isExpanded = value;
  if (TreeViewExpander* expander = m_expander.Get()) expander->SetIsOn(value);
  UIControls::TreeView* tree = Tree();
  if (!tree) return;
  if (value) {
    tree->Expand(*this);
  } else {
    tree->Collapse(*this);
  }
}

bool TreeViewItem::IsDescendantOf(const TreeViewItem* ancestor) const {
  // Starts at the parent, so a row is not its own descendant.
  for (const TreeViewItem* p = m_parent.Get(); p; p = p->Parent()) {
    if (p == ancestor) return true;
  }
  return false;
}

TreeViewItem* TreeViewItem::FirstChild() const {
  // In depth-first order a first child can only be the very next row.
  TreeViewItem* next = RowAt(OwnIndex() + 1);
  return next && next->Parent() == this ? next : nullptr;
}

bool TreeViewItem::HasChildren() const { return FirstChild() != nullptr; }

TreeViewItem* TreeViewItem::NextChild(const TreeViewItem* child) const {
  if (!child) return nullptr;
  // The loop below skips the child's own subtree: for a child at 3 with descendants at 4 and 5,
  // the row finally tested is 6.
  int index = OwnIndex() >= 0 && Tree() ? Tree()->RowIndex(*child) + 1 : -1;
  TreeViewItem* row = RowAt(index);
  while (row && row->IsDescendantOf(child)) row = RowAt(++index);
  return row && row->Parent() == this ? row : nullptr;
}

TreeViewItem* TreeViewItem::LastChild() const {
  TreeViewItem* last = nullptr;
  for (TreeViewItem* child = FirstChild(); child; child = NextChild(child)) last = child;
  return last;
}

TreeViewItem* TreeViewItem::LastDescendant() const {
  int index = OwnIndex() + 1;
  // Stays null without descendants; the tree then uses the row itself as the end of its subtree.
  TreeViewItem* last = nullptr;
  for (TreeViewItem* row = RowAt(index); row && row->IsDescendantOf(this); row = RowAt(++index)) last = row;
  return last;
}

void TreeViewItem::SetIsSelected(bool value) {
  ItemContainer::SetIsSelected(value);
  if (VornEngine::UI::Toggle* toggle = m_toggle.Get()) toggle->SetIsOnWithoutNotify(value);
}

void TreeViewItem::Clear() {
  ItemContainer::Clear();
  // Written directly, as SetParent would raise ParentChanged and could have the tree move a row
  // that is being cleared.
  m_parent = nullptr;
  SetIndent(0);
  if (VornEngine::UI::Toggle* toggle = m_toggle.Get()) toggle->SetIsOnWithoutNotify(false);
  // Also written directly: on an expanded row, SetIsExpanded or SetCanExpand would make the tree
  // destroy the rows below.
  m_isExpanded = false;
  m_canExpand = false;
  if (TreeViewExpander* expander = m_expander.Get()) {
    expander->SetIsOn(false);
    expander->SetCanExpand(false);
  }
}

}  // namespace Arbelt::UIControls
