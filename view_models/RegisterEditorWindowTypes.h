#pragma once
// The view-model forms of the inspector, tools and console windows, the property-editor binding and the console's
// adapters, entered in the view models' module. Called once by RegisterViewModelsTypes, after the bases.

#include "platform/reflection/ModuleBuilder.h"

namespace Arbelt::DaRevadi::ViewModels {

void RegisterEditorWindowTypes(Reflection::ModuleBuilder& module);

}  // namespace Arbelt::DaRevadi::ViewModels
