/*
 * Keeps a tree as a root list plus each item's own children, with ChildrenOf choosing between
 * them, so a null parent means the roots throughout. Edits change the lists first and raise their
 * event afterwards, so a listener that asks back sees the new state. Selection travels separately,
 * as a property change.
 */
#include "samples/ui_controls/VirtualizingTreeViewDemo_Bound.h"

#include <algorithm>
#include <string>
#include <utility>

#include "ui_controls/HierarchicalDataChangedEventArgs.h"

namespace Arbelt::UIControls {

using Args = HierarchicalDataChangedEventArgs;
using Reflection::Value;

int VirtualizingTreeViewDemo_Bound::IndexOf(const Item& parent, const Item& item) {
  const std::vector<Item>& children = ChildrenOf(parent);
  const auto found = std::find(children.begin(), children.end(), item);
  return found == children.end() ? -1 : static_cast<int>(found - children.begin());
}

void VirtualizingTreeViewDemo_Bound::Add(const Item& parent, const Item& item) {
  // The size is taken before SetParent runs. Re-adding one of three roots to the roots passes 3,
  // the removal leaves two, and the clamp turns 3 into 2, which is still the end.
  SetParent(item, parent, static_cast<int>(ChildrenOf(parent).size()));
  Raise(Args::ItemAdded(Value(parent), Value(item)));
}

void VirtualizingTreeViewDemo_Bound::Insert(const Item& parent, const Item& item, int index) {
  SetParent(item, parent, index);
  Raise(Args::ItemAdded(Value(parent), Value(item)));
  // ItemAdded carries no index, so a second event gives the position by a neighbour. Inserting X
  // at 1 into A, B gives A, X, B and names B as next; at 2 there is no next, so B is named as
  // previous. An only child needs neither.
  if (const Item next = Sibling(item, 1)) {
    Raise(Args::NextSiblingsChanged(Value(next), Value(item)));
  } else if (const Item prev = Sibling(item, -1)) {
    Raise(Args::PrevSiblingsChanged(Value(prev), Value(item)));
  }
}

void VirtualizingTreeViewDemo_Bound::Remove(const Item& parent, const Item& item) {
  std::vector<Item>& children = ChildrenOf(parent);
  children.erase(std::remove(children.begin(), children.end(), item), children.end());
  Raise(Args::ItemRemoved(Value(parent), Value(item)));
}

void VirtualizingTreeViewDemo_Bound::Select(const std::optional<std::vector<Item>>& items) {
  // No value becomes a null sequence, whereas an empty vector becomes a sequence without elements.
  SetSelectedItems(items ? ::Binding::Sequence::Of(*items) : nullptr);
}

void VirtualizingTreeViewDemo_Bound::SetSelectedItems(Items items) {
  // Compares pointers, not contents: equal items in another sequence object still count as a
  // change.
  if (items == m_selectedItems) return;
  m_selectedItems = std::move(items);
  RaisePropertyChanged("SelectedItems");
}

void VirtualizingTreeViewDemo_Bound::SetParent(const Item& item, const Item& parent, int index) {
  // An item without a parent may be a root, so it leaves the root list before it is placed;
  // otherwise it would be listed twice. The index therefore counts positions after that removal.
  if (!item->Parent()) m_items.erase(std::remove(m_items.begin(), m_items.end(), item), m_items.end());
  item->m_parent = parent;
  std::vector<Item>& children = ChildrenOf(parent);
  children.insert(children.begin() + std::clamp(index, 0, static_cast<int>(children.size())), item);
}

VirtualizingTreeViewDemo_Bound::Item VirtualizingTreeViewDemo_Bound::Sibling(const Item& item, int offset) {
  const std::vector<Item>& siblings = ChildrenOf(item->Parent());
  // Relies on the item being in its parent's list, as it is right after SetParent.
  const int at = IndexOf(item->Parent(), item) + offset;
  return at >= 0 && at < static_cast<int>(siblings.size()) ? siblings[at] : nullptr;
}

void VirtualizingTreeViewDemo_Bound::OnFirstFrame() {
  std::vector<Item> items;
  for (int i = 0; i < 100; ++i) items.push_back(std::make_shared<DataItemViewModel>("DataItem " + std::to_string(i), i % 2 == 0));
  // The whole list is swapped in without ItemAdded events; the one property change below announces
  // it.
  m_items = std::move(items);
  RaisePropertyChanged("HierarchicalData");
}

Value VirtualizingTreeViewDemo_Bound::IEnumerableToIEnumerableOfDataItemViewModelAdapter::Convert(
    const Value& value, const ::Binding::AdapterOptions*) const {
  if (value.IsEmpty()) return value;
  const std::shared_ptr<const ::Binding::Sequence> sequence = ::Binding::Sequence::FromValue(value);
  std::vector<Value> items;
  for (const Value& item : *sequence) {
    // The filter runs during this call and collects the matches into a new list, so an input
    // without any gives an empty sequence, not none.
    if (item.Is<DataItemViewModel>()) items.push_back(item);
  }
  return Value(::Binding::Sequence::Of(std::move(items)));
}

}  // namespace Arbelt::UIControls
