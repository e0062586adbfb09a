#pragma once
// A bindable view model beside a tree binding: it owns a tree of DataItemViewModel, answers the bound tree's
// questions through the tree data contract, applies the tree's edits and announces each change it makes.

#include <memory>
#include <optional>
#include <vector>

#include "platform/binding/IAdapter.h"
#include "platform/binding/PropertyChangeNotifier.h"
#include "platform/binding/Sequence.h"
#include "platform/engine/Behaviour.h"
#include "samples/ui_controls/DataItemViewModel.h"
#include "ui_controls/IHierarchicalData.h"

namespace Arbelt::UIControls {

class VirtualizingTreeViewDemo_Bound : public VornEngine::ScriptBehaviour,
                                       public ::Binding::PropertyChangeNotifier,
                                       public IHierarchicalData<DataItemViewModel::Ptr> {
 public:
  using Item = DataItemViewModel::Ptr;
  using Items = std::shared_ptr<const ::Binding::Sequence>;

  VirtualizingTreeViewDemo_Bound() = default;
  // A copy takes neither the tree nor the listeners.
  VirtualizingTreeViewDemo_Bound& operator=(const VirtualizingTreeViewDemo_Bound&) { return *this; }

  // ---- Tree data ----
  HierarchicalDataFlags GetFlags() override { return HierarchicalDataFlags::Default; }
  HierarchicalDataItemFlags GetItemFlags(const Item&) override { return HierarchicalDataItemFlags::Default; }
  Item GetParent(const Item& item) override { return item ? item->Parent() : nullptr; }
  bool HasChildren(const Item& parent) override { return parent && !parent->Children().empty(); }
  // The roots for none.
  std::optional<std::vector<Item>> GetChildren(const Item& parent) override { return ChildrenOf(parent); }
  int IndexOf(const Item& parent, const Item& item) override;
  void Add(const Item& parent, const Item& item) override;
  void Insert(const Item& parent, const Item& item, int index) override;
  // Leaves the item's parent as it was.
  void Remove(const Item& parent, const Item& item) override;
  void Expand(const Item&) override {}
  void Collapse(const Item&) override {}
  void Select(const std::optional<std::vector<Item>>& items) override;
  ChangedEvent& HierarchicalDataChanged() override { return m_changed; }

  // ---- Bindable (and "HierarchicalData", the component itself) ----
  const Items& SelectedItems() const { return m_selectedItems; }
  // The same sequence object again raises nothing.
  void SetSelectedItems(Items items);

  // Makes the item the index-th child of the parent (root for none). It does not take the item out of a previous
  // parent's children: callers remove it first, as the tree's drop does.
  void SetParent(const Item& item, const Item& parent, int index);

  // Any sequence as the lazy sequence of its DataItemViewModel elements, others skipped; none stays none; anything
  // else throws InvalidCastException.
  class IEnumerableToIEnumerableOfDataItemViewModelAdapter final : public ::Binding::IAdapter {
   public:
    Reflection::Value Convert(const Reflection::Value& value, const ::Binding::AdapterOptions* options) const override;
  };

 protected:
  void OnFirstFrame() override;

 private:
  std::vector<Item>& ChildrenOf(const Item& parent) { return parent ? parent->m_children : m_items; }
  // The neighbour of the item in its parent's list, or none at that end.
  Item Sibling(const Item& item, int offset);
  void Raise(const HierarchicalDataChangedEventArgs& args) { m_changed.Raise(this, args); }

  std::vector<Item> m_items;
  Items m_selectedItems;
  ChangedEvent m_changed;
};

}  // namespace Arbelt::UIControls
