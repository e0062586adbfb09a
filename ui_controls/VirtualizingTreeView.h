#pragma once
// The tree control of the editor's windows: the items control whose flat list holds the loaded part of a tree in
// depth-first order, every item followed directly by the rows of its loaded descendants. Children are asked for on
// expansion (ItemExpanding) and their rows removed again on collapse; the owner keeps the real hierarchy and
// mirrors drops into it (VirtualizingTreeViewExtension::ItemDropStdHandler). Rows are VirtualizingTreeViewItem,
// the marker a VirtualizingTreeViewDropMarker.
//
// After every operation: descendants follow their ancestor in one run, children are listed only under expanded
// items, no record is its own descendant, and a shown row's indent is its parent's plus Indent (0 for roots).

#include <functional>
#include <memory>

#include "ui_controls/TreeViewItemContainerData.h"
#include "ui_controls/VirtualizingItemCollapsedArgs.h"
#include "ui_controls/VirtualizingItemExpandingArgs.h"
#include "ui_controls/VirtualizingItemsControlOf.h"
#include "ui_controls/VirtualizingTreeViewItemDataBindingArgs.h"

namespace Arbelt::UIControls {

class VirtualizingTreeViewItem;

class VirtualizingTreeView : public VirtualizingItemsControlOf<VirtualizingTreeViewItemDataBindingArgs> {
 public:
  using Base = VirtualizingItemsControlOf<VirtualizingTreeViewItemDataBindingArgs>;
  using Base::DataBindItem;
  using Record = std::shared_ptr<TreeViewItemContainerData>;

  // ---- Events ----
  // Asks for the children of the item being expanded.
  ItemEvent<VirtualizingItemExpandingArgs> ItemExpanding;
  ItemEvent<VirtualizingItemExpandingArgs> ItemExpanded;
  ItemEvent<VirtualizingItemCollapsedArgs> ItemCollapsing;
  ItemEvent<VirtualizingItemCollapsedArgs> ItemCollapsed;

  // ---- Settings ----
  // Indentation per level, in UI units.
  int Indent = 20;
  // Rows may be dropped into other rows.
  bool CanReparent = true;
  // Rows of expandable items expand on their first frame.
  bool AutoExpand = false;
  bool CanScroll() const override { return CanReorder || CanReparent; }

  // ---- Items ----
  // Collapse events for every expanded record first, so that owners release what they attached.
  void SetItems(const std::optional<ItemList>& items, bool resetSelection = true) override;
  // A null parent appends a root; a collapsed parent only shows its expander.
  void AddChild(const Reflection::Value& parent, const Reflection::Value& item);
  void RemoveChild(const Reflection::Value& parent, const Reflection::Value& item);
  // An item that is not loaded only takes the parent's expander away when it was the last child.
  void RemoveChild(const Reflection::Value& parent, const Reflection::Value& item, bool isLastChild);
  // A parent that is not loaded removes the item's rows; nothing while a drop is applied.
  void ChangeParent(const Reflection::Value& parent, const Reflection::Value& item);
  // One item goes through RemoveChild: throws NotSupportedException.
  void Remove(const Reflection::Value& item);
  void Remove(const ItemList& items) { Base::Remove(items); }
  void DestroyItems(const ItemList& items, bool unselect) override;
  void RemoveItemContainerData(const Reflection::Value& item) override;

  // ---- Expansion ----
  bool IsExpanded(const Reflection::Value& item) const;
  // False when the item is not in the tree.
  bool Expand(const Reflection::Value& item);
  void Collapse(const Reflection::Value& item);
  // An item without a record throws ArgumentException.
  void Internal_Expand(const Reflection::Value& item);
  void Internal_Collapse(const Reflection::Value& item);

  // ---- Rows and records ----
  VirtualizingTreeViewItem* GetTreeViewItem(const Reflection::Value& item) const;
  void UpdateIndent(const Reflection::Value& item);
  // Only while active and enabled.
  void ScrollIntoView(const Reflection::Value& item);
  Record GetTreeViewItemContainerData(const Reflection::Value& item) const;
  // Null outside the list.
  Record GetTreeViewItemContainerData(int index) const;
  // Each record of the run after the record's row that descends from it, in list order.
  void ForEachDescendant(const TreeViewItemContainerData& record, const std::function<void(const Record&)>& action) const;

 protected:
  std::shared_ptr<ItemContainerData> InstantiateItemContainerData(const Reflection::Value& item) override;
  void OnEnableOverride() override;
  void OnDisableOverride() override;
  void DataBindItem(const Reflection::Value& item, VirtualizingItemContainer* row) override;
  bool CanDrop(const std::vector<std::shared_ptr<ItemContainerData>>& dragItems,
               const ItemContainerData* dropTarget) const override;
  void Drop(const std::vector<std::shared_ptr<ItemContainerData>>& dragItems, const ItemContainerData& dropTarget,
            ItemDropAction action) override;
  void SetNextSiblingInternal(const ItemContainerData& sibling, const ItemContainerData& nextSibling) override;
  void SetPrevSiblingInternal(const ItemContainerData& sibling, const ItemContainerData& prevSibling) override;

 private:
  using Handler = TreeViewItemContainerData::ParentChangedEvent::Handler;

  void OnParentChanging(TreeViewItemContainerData* sender, VirtualizingParentChangedEventArgs& args);
  void MakeExpanded(TreeViewItemContainerData& parent);
  void InsertChildren(TreeViewItemContainerData& record, const ItemList& children);
  void MoveSubtree(TreeViewItemContainerData& parent, Record child);
  void DropInto(const std::vector<std::shared_ptr<ItemContainerData>>& dragItems, const Record& target);
  // Through the shown row when there is one, else on the record.
  void SetParent(TreeViewItemContainerData& record, const Record& parent);
  void SetCanExpand(TreeViewItemContainerData& record, bool value);
  ItemList DescendantItems(const TreeViewItemContainerData& record) const;
  // The child is the item itself or one of its ancestors: listing it would make a record its own descendant.
  static bool IsOwnAncestor(const TreeViewItemContainerData& record, const Reflection::Value& child);
  Record Shared(const TreeViewItemContainerData* record) const;
  void RaiseCollapseEvents(const Reflection::Value& item);
  // Moves a row alone, without its subtree or parent change.
  void MoveRowAfter(const TreeViewItemContainerData& anchor, const TreeViewItemContainerData& row);

  bool m_expandSilently = false;
  // Sibling placements position their rows themselves; the parent-change handler leaves them alone.
  bool m_placingSibling = false;
};

}  // namespace Arbelt::UIControls
