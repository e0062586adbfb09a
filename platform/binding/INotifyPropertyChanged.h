#pragma once
// The property-change contract bindings and editors watch. Notices are raised synchronously, in subscription
// order, with the object that changed as the sender.

#include "platform/binding/PropertyChangedEventArgs.h"
#include "platform/engine/Event.h"

namespace Binding {

class INotifyPropertyChanged {
 public:
  using PropertyChangedEvent = VornEngine::Event<INotifyPropertyChanged* /*sender*/, const PropertyChangedEventArgs&>;

  virtual ~INotifyPropertyChanged() = default;
  virtual PropertyChangedEvent& PropertyChanged() = 0;
};

}  // namespace Binding
