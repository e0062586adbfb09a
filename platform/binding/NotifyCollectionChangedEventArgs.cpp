/*
 * Builds the arguments of a collection notice, one factory per action. Each starts from the
 * defaults and fills only the item lists and indices its action has, so a handler must look at
 * Action before it reads the rest. Items are taken by value and moved into the lists.
 */
#include "platform/binding/NotifyCollectionChangedEventArgs.h"

#include <utility>

namespace Binding {

// The defaults already mean Reset: no items and both indices -1.
NotifyCollectionChangedEventArgs NotifyCollectionChangedEventArgs::Reset() { return {}; }

NotifyCollectionChangedEventArgs NotifyCollectionChangedEventArgs::Added(Reflection::Value item, int index) {
  NotifyCollectionChangedEventArgs args;
  args.Action = NotifyCollectionChangedAction::Add;
  args.NewItems.push_back(std::move(item));
  args.NewStartingIndex = index;
  return args;
}

NotifyCollectionChangedEventArgs NotifyCollectionChangedEventArgs::Removed(Reflection::Value item, int index) {
  NotifyCollectionChangedEventArgs args;
  args.Action = NotifyCollectionChangedAction::Remove;
  // A removed item is listed as old, with the index it had before removal; the new side stays
  // empty.
  args.OldItems.push_back(std::move(item));
  args.OldStartingIndex = index;
  return args;
}

NotifyCollectionChangedEventArgs NotifyCollectionChangedEventArgs::Replaced(Reflection::Value newItem,
                                                                           Reflection::Value oldItem, int index) {
  NotifyCollectionChangedEventArgs args;
  args.Action = NotifyCollectionChangedAction::Replace;
  args.NewItems.push_back(std::move(newItem));
  args.OldItems.push_back(std::move(oldItem));
  // A replacement happens in place, so both indices are the same.
  args.NewStartingIndex = index;
  args.OldStartingIndex = index;
  return args;
}

NotifyCollectionChangedEventArgs NotifyCollectionChangedEventArgs::Moved(Reflection::Value item, int newIndex,
                                                                        int oldIndex) {
  NotifyCollectionChangedEventArgs args;
  args.Action = NotifyCollectionChangedAction::Move;
  // The item is copied here and moved only on the next line; the other way round, NewItems would
  // get a moved-from value. Moving from 0 to 2 gives NewStartingIndex 2 and OldStartingIndex 0.
  args.NewItems.push_back(item);
  args.OldItems.push_back(std::move(item));
  args.NewStartingIndex = newIndex;
  args.OldStartingIndex = oldIndex;
  return args;
}

}  // namespace Binding
