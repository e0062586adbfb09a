#include "ui_controls/HierarchicalDataChangedEventArgs.h"

namespace Arbelt::UIControls {

using Reflection::Value;
using Args = HierarchicalDataChangedEventArgs;
using Action = HierarchicalDataChangedAction;

Args Args::ItemAdded(const Value& parentItem, const Value& item) { return {Action::Add, item, parentItem}; }
Args Args::ItemInserted(std::int32_t index, const Value& item) { return {Action::Insert, item, Value(index)}; }
Args Args::ItemRemoved(const Value& parentItem, const Value& item) { return {Action::Remove, item, parentItem}; }
Args Args::RemoveSelected() { return {Action::Remove, Value(), Value()}; }
Args Args::NextSiblingsChanged(const Value& nextSibling, const Value& item) {
  return {Action::SetNextSibling, item, nextSibling};
}
Args Args::PrevSiblingsChanged(const Value& prevSibling, const Value& item) {
  return {Action::SetPrevSibling, item, prevSibling};
}
Args Args::ParentChanged(const Value& oldParent, const Value& item) { return {Action::ChangeParent, item, oldParent}; }
Args Args::Expand(const Value& item) { return {Action::Expand, item, Value()}; }
Args Args::Collapse(const Value& item) { return {Action::Collapse, item, Value()}; }
Args Args::Select(const Value& items, const Value& scrollIntoView) { return {Action::Select, items, scrollIntoView}; }
Args Args::Reset(const Value& item) { return {Action::Reset, item, item}; }
Args Args::DataBindVisible() { return {Action::DataBindVisible, Value(), Value()}; }

}  // namespace Arbelt::UIControls
