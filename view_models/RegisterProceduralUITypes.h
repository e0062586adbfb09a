#pragma once
// The attributes and the controls map of panels built from attributed view models.

#include "platform/reflection/ModuleBuilder.h"

namespace Arbelt::DaRevadi::UI {

void RegisterProceduralUITypes(Reflection::ModuleBuilder& module);

}  // namespace Arbelt::DaRevadi::UI
