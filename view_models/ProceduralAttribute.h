#pragma once
// A static method that builds part of a panel by code (it is handed the builder and the current panel); the
// optional second method of the view model is called when the panel is bound.

#include <optional>
#include <string>
#include <utility>

#include "platform/reflection/Attribute.h"

namespace Arbelt::DaRevadi::UI {

class ProceduralAttribute final : public Reflection::Attribute {
 public:
  explicit ProceduralAttribute(std::optional<std::string> bindingMethodName = {})
      : BindingMethodName(std::move(bindingMethodName)) {}

  std::optional<std::string> BindingMethodName;
};

}  // namespace Arbelt::DaRevadi::UI
