#pragma once
// Drives a virtualizing tree view over its own tree of DataItem: rows expand on demand, removals and drops change
// the data, buttons add, remove, expand, collapse and scroll to the selected items, and a text filter shows the
// matching items as a flat list, applied 0.3 s after the last change of its text.

#include <limits>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Vesk_InputField.h"
#include "samples/ui_controls/DataItem.h"
#include "ui_controls/ItemList.h"
#include "ui_controls/VirtualizingTreeView.h"

namespace Arbelt::UIControls {

class VirtualizingTreeViewDemo_DataItems : public VornEngine::ScriptBehaviour {
 public:
  VornEngine::Ref<VirtualizingTreeView> TreeView;
  // May be absent.
  VornEngine::Ref<VornEngine::SceneObject> m_buttons;
  VornEngine::Ref<VornEngine::UI::Vesk_InputField> m_txtFilter;

  VirtualizingTreeViewDemo_DataItems() = default;
  // A copy takes the scene references, never the data or the subscriptions.
  VirtualizingTreeViewDemo_DataItems& operator=(const VirtualizingTreeViewDemo_DataItems& other) {
    TreeView = other.TreeView;
    m_buttons = other.m_buttons;
    m_txtFilter = other.m_txtFilter;
    return *this;
  }

  // ---- The buttons' operations, on the selected items ----
  void ScrollIntoView();
  // Gives each selected item a "New Item" holding a "New Sub Item", both expanded.
  void Add();
  void Remove();
  void Collapse();
  // Expands the path to each selected item, the item and all below it.
  void Expand();

  const std::vector<DataItem::Ptr>& DataItems() const { return m_dataItems; }

 protected:
  void OnFirstFrame() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  std::vector<DataItem::Ptr>& ChildrenOf(const DataItem::Ptr& parent);
  void TakeOut(const DataItem::Ptr& item);
  // Whether the item is still reached from the roots: a removed one is not, even while it keeps its parent.
  bool InTree(const DataItem::Ptr& item) const;
  std::vector<DataItem::Ptr> SelectedDataItems() const;
  void OnItemDataBinding(VirtualizingTreeViewItemDataBindingArgs& args);
  void OnItemDrop(ItemDropArgs& args);
  void OnFilterChanged(std::string text);
  void ApplyFilter();

  std::vector<DataItem::Ptr> m_dataItems;
  std::vector<DataItem::Ptr> m_filteredItems;
  float m_nextUpdateTime = std::numeric_limits<float>::infinity();
  bool m_warnedFewImages = false;
  std::vector<VornEngine::ScopedConnection> m_subscriptions;
};

}  // namespace Arbelt::UIControls
