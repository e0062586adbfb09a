#pragma once

#include "platform/reflection/ModuleBuilder.h"

namespace Arbelt::UIControls {

// The menus' components, records and attributes, and the dialog binding; part of RegisterUIControlsTypes().
void RegisterMenuTypes(Reflection::ModuleBuilder& module);

}  // namespace Arbelt::UIControls
