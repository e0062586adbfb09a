#pragma once
// Marks a class whose public methods declare menu commands (MenuCommandAttribute). Definitions contribute in
// ascending Order; a non-empty SceneName limits a definition to the scene of that name, compared in lower case.

#include <string>
#include <utility>

#include "platform/reflection/Attribute.h"

namespace Arbelt::UIControls {

class MenuDefinitionAttribute : public ::Reflection::Attribute {
 public:
  explicit MenuDefinitionAttribute(int order = 0, std::string sceneName = {})
      : Order(order), SceneName(std::move(sceneName)) {}

  int Order;
  std::string SceneName;
};

}  // namespace Arbelt::UIControls
