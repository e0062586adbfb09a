#pragma once
// One change announced by a tree data source, made only by the factories below. In the sibling notices the first
// argument is the item that moves: a source that has just added x after y raises ItemAdded(parent of y, x) and then
// NextSiblingsChanged(x, y).

#include <cstdint>

#include "platform/reflection/Value.h"
#include "ui_controls/HierarchicalDataChangedAction.h"

namespace Arbelt::UIControls {

class HierarchicalDataChangedEventArgs {
 public:
  // ---- Factories ----
  // item became the last child of parentItem (null: a root).
  static HierarchicalDataChangedEventArgs ItemAdded(const Reflection::Value& parentItem, const Reflection::Value& item);
  // item was inserted at index of the control's items; TargetItem holds the index as an int32.
  static HierarchicalDataChangedEventArgs ItemInserted(std::int32_t index, const Reflection::Value& item);
  static HierarchicalDataChangedEventArgs ItemRemoved(const Reflection::Value& parentItem, const Reflection::Value& item);
  // The control's selected items are to be removed: Remove with no item and no target.
  static HierarchicalDataChangedEventArgs RemoveSelected();
  // nextSibling now stands directly after item.
  static HierarchicalDataChangedEventArgs NextSiblingsChanged(const Reflection::Value& nextSibling,
                                                              const Reflection::Value& item);
  // prevSibling now stands directly before item.
  static HierarchicalDataChangedEventArgs PrevSiblingsChanged(const Reflection::Value& prevSibling,
                                                              const Reflection::Value& item);
  // item has a new parent, which the receiver asks for.
  static HierarchicalDataChangedEventArgs ParentChanged(const Reflection::Value& oldParent, const Reflection::Value& item);
  static HierarchicalDataChangedEventArgs Expand(const Reflection::Value& item);
  static HierarchicalDataChangedEventArgs Collapse(const Reflection::Value& item);
  // items: a sequence (::Binding::Sequence) or null; scrollIntoView: the item to bring into view, or null.
  static HierarchicalDataChangedEventArgs Select(const Reflection::Value& items, const Reflection::Value& scrollIntoView);
  // item's row is bound again; null loads the whole tree again.
  static HierarchicalDataChangedEventArgs Reset(const Reflection::Value& item);
  static HierarchicalDataChangedEventArgs DataBindVisible();

  // ---- Fields ----
  HierarchicalDataChangedAction Action() const { return m_action; }
  const Reflection::Value& Item() const { return m_item; }
  const Reflection::Value& TargetItem() const { return m_targetItem; }

 private:
  HierarchicalDataChangedEventArgs(HierarchicalDataChangedAction action, Reflection::Value item,
                                   Reflection::Value targetItem)
      : m_action(action), m_item(std::move(item)), m_targetItem(std::move(targetItem)) {}

  HierarchicalDataChangedAction m_action;
  Reflection::Value m_item;
  Reflection::Value m_targetItem;
};

}  // namespace Arbelt::UIControls
