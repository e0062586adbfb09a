#pragma once
// The simple tree: a flat list of rows in depth-first order. Children are asked for with ItemExpanding when a row
// expands and removed when it collapses; rows dropped into a row become its last children, and rows moved carry
// their descendants.

#include "ui_controls/ItemExpandingArgs.h"
#include "ui_controls/ItemsControlOf.h"
#include "ui_controls/ParentChangedEventArgs.h"
#include "ui_controls/TreeViewItemDataBindingArgs.h"

namespace Arbelt::UIControls {

class TreeViewItem;

class TreeView : public ItemsControlOf<TreeViewItemDataBindingArgs> {
 public:
  ItemEvent<ItemExpandingArgs> ItemExpanding;

  // ---- Settings ----
  int Indent = 20;
  bool CanReparent = true;
  bool AutoExpand = false;

  bool CanScroll() const override { return CanReorder || CanReparent; }

  // ---- Tree operations ----
  // Without a parent, added at the end; under a collapsed parent it only makes the parent expandable.
  void AddChild(const Reflection::Value& parent, const Reflection::Value& item);
  // Without a parent, or when the item has a row, it is removed; otherwise the last child gone leaves the parent
  // not expandable.
  void RemoveChild(const Reflection::Value& parent, const Reflection::Value& item, bool isLastChild);
  // Moves the item's row under the parent's row (none: to the roots), when a drop there is allowed.
  void ChangeParent(const Reflection::Value& parent, const Reflection::Value& item);
  // Always throws NotSupportedException: a tree removes children through RemoveChild.
  void Remove(const Reflection::Value& item) override;
  bool IsExpanded(const Reflection::Value& item) const;
  void Expand(TreeViewItem& row);
  void Collapse(TreeViewItem& row);
  TreeViewItem* GetTreeViewItem(const Reflection::Value& item) const;
  TreeViewItem* GetTreeViewItem(int siblingIndex) const;
  // The item's row and then its descendants' take their parents' indent plus Indent.
  void UpdateIndent(const Reflection::Value& item);
  // Makes the scroll view take the rows' new layout at once.
  void FixScrollRect();

  TreeView& operator=(const TreeView& other);

 protected:
  void OnEnableOverride() override;
  void OnDisableOverride() override;
  ItemContainer* InstantiateItemContainerOverride(VornEngine::SceneObject& row) override;
  void AfterBinding(ItemContainer& row, const TreeViewItemDataBindingArgs& args) override;
  bool CanDrop(const Rows& dragItems, const ItemContainer* dropTarget) const override;
  void Drop(const Rows& dragItems, ItemContainer* dropTarget, ItemDropAction action) override;
  void SetNextSibling(ItemContainer& target, ItemContainer& row) override;
  void SetPrevSibling(ItemContainer& target, ItemContainer& row) override;
  void DestroyItem(const Reflection::Value& item) override;

 private:
  void OnItemParentChanged(VornEngine::Object* sender, ParentChangedEventArgs& args);
  // Moves the row to the position and its descendants right behind it, in order.
  void MoveSubtree(TreeViewItem& row, int position);
  TreeViewItem* InsertRow(int index, const Reflection::Value& item, TreeViewItem* parent);

  bool m_expandSilently = false;
  bool m_movingSiblings = false;
};

}  // namespace Arbelt::UIControls
