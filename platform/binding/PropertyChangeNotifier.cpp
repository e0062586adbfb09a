/*
 * Raises property notices with this object as the sender, from a name or from ready-made
 * arguments.
 */
#include "platform/binding/PropertyChangeNotifier.h"

namespace Binding {

void PropertyChangeNotifier::RaisePropertyChanged(std::string_view name) {
  // Leaving early spares copying the name into arguments nobody would get.
  if (!m_propertyChanged.HasSubscribers()) return;
  m_propertyChanged.Raise(this, PropertyChangedEventArgs(name));
}

void PropertyChangeNotifier::RaisePropertyChanged(const PropertyChangedEventArgs& arguments) {
  if (m_propertyChanged.HasSubscribers()) m_propertyChanged.Raise(this, arguments);
}

}  // namespace Binding
