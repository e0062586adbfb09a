#include "platform/binding/PropertyWatcher.h"

#include "platform/binding/INotifyPropertyChanged.h"

namespace Binding {

PropertyWatcher::PropertyWatcher(const Reflection::Value& object, std::string propertyName,
                                 std::function<void()> callback) {
  INotifyPropertyChanged* notifier = object.ReferenceAs<INotifyPropertyChanged>();
  if (!notifier) return;
  m_subscription = notifier->PropertyChanged().Subscribe(
      [name = std::move(propertyName), callback = std::move(callback)](INotifyPropertyChanged*,
                                                                       const PropertyChangedEventArgs& args) {
        if (args.PropertyName == name) callback();
      });
}

}  // namespace Binding
