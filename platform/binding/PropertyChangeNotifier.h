#pragma once
// The one implementation of the property-change contract that components and plain objects derive from. A notice
// is built only when someone listens, and nothing defers or merges notices: a pulse property (true only while its
// notice runs) is written by hand around one RaisePropertyChanged.

#include <string_view>

#include "platform/binding/INotifyPropertyChanged.h"

namespace Binding {

class PropertyChangeNotifier : public INotifyPropertyChanged {
 public:
  PropertyChangedEvent& PropertyChanged() override { return m_propertyChanged; }

 protected:
  PropertyChangeNotifier() = default;
  // Copies take no listeners over (the event's own rule).
  PropertyChangeNotifier(const PropertyChangeNotifier&) = default;
  PropertyChangeNotifier& operator=(const PropertyChangeNotifier&) = default;

  void RaisePropertyChanged(std::string_view name);
  void RaisePropertyChanged(const PropertyChangedEventArgs& arguments);
  // Stores and notifies only when the value differs; returns whether it did.
  template <class T>
  bool SetProperty(T& field, T value, std::string_view name) {
    if (field == value) return false;
    field = std::move(value);
    RaisePropertyChanged(name);
    return true;
  }

 private:
  PropertyChangedEvent m_propertyChanged;
};

}  // namespace Binding
