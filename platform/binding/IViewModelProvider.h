#pragma once
// A component that hands bindings a view model under a stored type name. Bindings find it by that name, never by
// the C++ class, so a replacement view model answering with the old name is found where the old one was.

#include <string>

#include "platform/reflection/Value.h"

namespace Binding {

class IViewModelProvider {
 public:
  virtual ~IViewModelProvider() = default;
  virtual Reflection::Value GetViewModel() = 0;
  // Empty: the provider offers nothing.
  virtual std::string GetViewModelTypeName() = 0;
};

}  // namespace Binding
