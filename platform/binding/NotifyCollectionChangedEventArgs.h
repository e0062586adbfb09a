#pragma once
// What a collection-change notice carries. Indices are -1 where the action gives none.

#include <vector>

#include "platform/binding/NotifyCollectionChangedAction.h"
#include "platform/reflection/Value.h"

namespace Binding {

struct NotifyCollectionChangedEventArgs {
  // Reset: the whole collection changed (it was cleared).
  static NotifyCollectionChangedEventArgs Reset();
  static NotifyCollectionChangedEventArgs Added(Reflection::Value item, int index);
  static NotifyCollectionChangedEventArgs Removed(Reflection::Value item, int index);
  static NotifyCollectionChangedEventArgs Replaced(Reflection::Value newItem, Reflection::Value oldItem, int index);
  static NotifyCollectionChangedEventArgs Moved(Reflection::Value item, int newIndex, int oldIndex);

  NotifyCollectionChangedAction Action = NotifyCollectionChangedAction::Reset;
  std::vector<Reflection::Value> NewItems;
  std::vector<Reflection::Value> OldItems;
  int NewStartingIndex = -1;
  int OldStartingIndex = -1;
};

}  // namespace Binding
