#include "ui_controls/TreeViewItemContainerData.h"

#include "platform/engine/Exceptions.h"
#include "ui_controls/VirtualizingTreeView.h"

namespace Arbelt::UIControls {

using Record = std::shared_ptr<TreeViewItemContainerData>;

void TreeViewItemContainerData::ResetClassEvents() {
  ParentChanging.Clear();
  ParentChanged.Clear();
  Internal_RaiseEvents = true;
}

void TreeViewItemContainerData::SetParent(const Record& parent) {
  const Record old = Parent();
  if (old == parent) return;
  VirtualizingParentChangedEventArgs args(old.get(), parent.get());
  if (Internal_RaiseEvents) ParentChanging.Raise(this, args);
  m_parent = parent;
  if (Internal_RaiseEvents) ParentChanged.Raise(this, args);
}

Reflection::Value TreeViewItemContainerData::ParentItem() const {
  const Record parent = Parent();
  return parent ? parent->Item : Reflection::Value();
}

bool TreeViewItemContainerData::IsDescendantOf(const TreeViewItemContainerData* ancestor) const {
  if (!ancestor) return true;
  if (ancestor == this) return false;
  for (Record parent = Parent(); parent; parent = parent->Parent()) {
    if (parent.get() == ancestor) return true;
  }
  return false;
}

bool TreeViewItemContainerData::HasChildren(const VirtualizingTreeView* treeView) const {
  return FirstChild(treeView) != nullptr;
}

Record TreeViewItemContainerData::FirstChild(const VirtualizingTreeView* treeView) const {
  if (!treeView) return nullptr;
  const int index = treeView->IndexOf(Item);
  if (index < 0) return nullptr;
  Record next = treeView->GetTreeViewItemContainerData(index + 1);
  return next && next->Parent().get() == this ? next : nullptr;
}

// Stops at the end of the list, at this record, or at the first row outside this record's descendants.
Record TreeViewItemContainerData::NextChild(const VirtualizingTreeView* treeView,
                                            const TreeViewItemContainerData* currentChild) const {
  if (!currentChild) throw VornEngine::ArgumentNullException("Value cannot be null.", "currentChild");
  if (!treeView) return nullptr;
  const int index = treeView->IndexOf(currentChild->Item);
  if (index < 0) return nullptr;
  for (int i = index + 1;; ++i) {
    Record record = treeView->GetTreeViewItemContainerData(i);
    if (!record || record.get() == this || !record->IsDescendantOf(this)) return nullptr;
    if (record->Parent().get() == this) return record;
  }
}

Record TreeViewItemContainerData::LastChild(const VirtualizingTreeView* treeView) const {
  Record last;
  if (treeView) {
    treeView->ForEachDescendant(*this, [&](const Record& record) {
      if (record->Parent().get() == this) last = record;
    });
  }
  return last;
}

Record TreeViewItemContainerData::LastDescendant(const VirtualizingTreeView* treeView) const {
  Record last;
  if (treeView) treeView->ForEachDescendant(*this, [&](const Record& record) { last = record; });
  return last;
}

}  // namespace Arbelt::UIControls
