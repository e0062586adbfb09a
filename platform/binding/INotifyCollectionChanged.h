#pragma once
// The collection-change contract list bindings watch: one notice after each change, synchronously.

#include "platform/binding/NotifyCollectionChangedEventArgs.h"
#include "platform/engine/Event.h"

namespace Binding {

class INotifyCollectionChanged {
 public:
  using CollectionChangedEvent =
      VornEngine::Event<INotifyCollectionChanged* /*sender*/, const NotifyCollectionChangedEventArgs&>;

  virtual ~INotifyCollectionChanged() = default;
  virtual CollectionChangedEvent& CollectionChanged() = 0;
};

}  // namespace Binding
