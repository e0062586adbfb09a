#pragma once

#include "platform/reflection/ModuleBuilder.h"

namespace Arbelt::UIControls {

// The dock panel's components, records and enums; part of RegisterUIControlsTypes().
void RegisterDockPanelTypes(Reflection::ModuleBuilder& module);

}  // namespace Arbelt::UIControls
