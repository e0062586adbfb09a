#pragma once
// The record of one item of a virtualizing tree. The tree keeps its loaded part as a flat list in depth-first order,
// so a record's children and descendants are found by scanning the rows after its own; the queries take the tree
// whose list they scan.

#include <memory>
#include <string>

#include "platform/engine/Event.h"
#include "ui_controls/ItemContainerData.h"
#include "ui_controls/VirtualizingParentChangedEventArgs.h"

namespace Arbelt::UIControls {

class VirtualizingTreeView;

class TreeViewItemContainerData : public ItemContainerData {
 public:
  using ParentChangedEvent = VornEngine::Event<TreeViewItemContainerData*, VirtualizingParentChangedEventArgs&>;

  // ---- Class-wide, shared by every tree ----
  // Before and after any record's parent changes; raised only while Internal_RaiseEvents is set.
  static inline ParentChangedEvent ParentChanging;
  static inline ParentChangedEvent ParentChanged;
  static inline bool Internal_RaiseEvents = true;
  // Drops every subscriber and sets Internal_RaiseEvents again; the test fixture calls it between engines.
  static void ResetClassEvents();

  // ---- State ----
  // The parent's Indent plus the tree's; 0 for a root.
  int Indent = 0;
  // The item has, or may have, children: its expander shows.
  bool CanExpand = false;
  bool IsExpanded = false;
  // Both false until the item's row is first bound.
  bool CanChangeParent = false;
  bool CanBeParent = false;

  // Null for a root.
  std::shared_ptr<TreeViewItemContainerData> Parent() const { return m_parent.lock(); }
  // Raises ParentChanging and ParentChanged around the change; nothing when the parent stays.
  void SetParent(const std::shared_ptr<TreeViewItemContainerData>& parent);
  // The parent's item, or null.
  Reflection::Value ParentItem() const;

  // ---- Queries over a tree's flat list ----
  // True for a null ancestor, false for the record itself.
  bool IsDescendantOf(const TreeViewItemContainerData* ancestor) const;
  bool HasChildren(const VirtualizingTreeView* treeView) const;
  std::shared_ptr<TreeViewItemContainerData> FirstChild(const VirtualizingTreeView* treeView) const;
  // The next child after currentChild, or null; a null currentChild throws ArgumentNullException.
  std::shared_ptr<TreeViewItemContainerData> NextChild(const VirtualizingTreeView* treeView,
                                                       const TreeViewItemContainerData* currentChild) const;
  std::shared_ptr<TreeViewItemContainerData> LastChild(const VirtualizingTreeView* treeView) const;
  std::shared_ptr<TreeViewItemContainerData> LastDescendant(const VirtualizingTreeView* treeView) const;

  std::string ToString() const { return "Data: " + Item.ToText(); }

 private:
  std::weak_ptr<TreeViewItemContainerData> m_parent;
};

}  // namespace Arbelt::UIControls
