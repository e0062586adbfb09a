#pragma once
// The row of the virtualizing tree: the bound item's indentation (the left padding of its layout), expander and
// selection. Setting IsExpanded expands or collapses the item in the tree; windows set it, for example on a double
// tap, and a tap on the expander does. The row takes its record's selection once a frame, after every update.

#include <memory>

#include "platform/engine/Ref.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Toggle.h"
#include "ui_controls/TreeViewItemContainerData.h"
#include "ui_controls/VirtualizingItemContainer.h"

namespace Arbelt::UIControls {

class TreeViewExpander;
class VirtualizingTreeView;

class VirtualizingTreeViewItem : public VirtualizingItemContainer {
 public:
  using Record = std::shared_ptr<TreeViewItemContainerData>;

  // ---- Settings ----
  // The row's layout; its left padding is the indentation.
  VornEngine::Ref<VornEngine::UI::HorizontalLayoutGroup> ItemLayout;

  // ---- State ----
  // The owning control when it is a tree, else null.
  VirtualizingTreeView* TreeView() const;
  // The bound item's record; an empty record without an item.
  const Record& TreeViewItemData() const { return m_treeViewItemData; }
  bool CanExpand() const { return m_treeViewItemData->CanExpand; }
  // False also collapses the item.
  void SetCanExpand(bool value);
  bool IsExpanded() const { return m_treeViewItemData->IsExpanded; }
  // Expands the item in the tree when it can expand, collapses it otherwise.
  void SetIsExpanded(bool value);
  float Indent() const { return static_cast<float>(m_treeViewItemData->Indent); }
  Record Parent() const { return m_treeViewItemData->Parent(); }
  // Raises the records' parent events, then re-indents the row.
  void SetParent(const Record& parent);
  void SetIsSelected(bool value) override;
  // Names the row "<item text> <record text>", "Null" without a record.
  void SetItem(const Reflection::Value& item) override;

  // ---- Queries on the row's tree ----
  bool HasChildren() const { return m_treeViewItemData->HasChildren(TreeView()); }
  Record FirstChild() const { return m_treeViewItemData->FirstChild(TreeView()); }
  Record NextChild(const TreeViewItemContainerData* currentChild) const {
    return m_treeViewItemData->NextChild(TreeView(), currentChild);
  }
  Record LastChild() const { return m_treeViewItemData->LastChild(TreeView()); }
  Record LastDescendant() const { return m_treeViewItemData->LastDescendant(TreeView()); }

  // Indent = parent's + the tree's; the shown rows that follow are re-indented depth first.
  void UpdateIndent();

 protected:
  void OnCreateOverride() override;
  void OnFirstFrameOverride() override;
  void OnDestroyOverride() override;
  void OnLateUpdate() override;

 private:
  void UpdateExpander();
  void SetPadding(int left);
  // Re-indents the shown rows after this one that are children of it, and theirs, depth first.
  void UpdateFollowingIndent();
  int UpdateChildrenIndent(const TreeViewItemContainerData& parent, int index);

  VornEngine::Ref<TreeViewExpander> m_expander;
  VornEngine::Ref<VornEngine::UI::Toggle> m_toggle;
  Record m_treeViewItemData = std::make_shared<TreeViewItemContainerData>();
};

}  // namespace Arbelt::UIControls
