#pragma once
// What a property-change notice carries: the name of the property that changed.

#include <string>
#include <string_view>

namespace Binding {

struct PropertyChangedEventArgs {
  explicit PropertyChangedEventArgs(std::string_view propertyName) : PropertyName(propertyName) {}
  std::string PropertyName;
};

}  // namespace Binding
