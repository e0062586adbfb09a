#pragma once
// The attributes the example menus are declared with: a definition for every scene, and commands or validators at
// a path whose first segment names the menu.

#include <climits>
#include <memory>
#include <string>
#include <utility>

#include "platform/reflection/ModuleBuilder.h"
#include "ui_controls/MenuCommandAttribute.h"
#include "ui_controls/MenuDefinitionAttribute.h"

namespace Tavrin::Samples {

inline std::shared_ptr<Arbelt::UIControls::MenuDefinitionAttribute> ExampleMenuDefinition() {
  return std::make_shared<Arbelt::UIControls::MenuDefinitionAttribute>();
}

inline Reflection::MemberOptions ExampleMenuCommand(std::string path, bool validate = false) {
  return {.attributes = {std::make_shared<Arbelt::UIControls::MenuCommandAttribute>(
              std::move(path), validate, false, Arbelt::UIControls::MenuCommandAttribute::kDefaultPriority, false)}};
}

}  // namespace Tavrin::Samples
