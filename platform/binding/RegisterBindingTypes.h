#pragma once

namespace Binding {

// Registers the binding layer's types in the registry module "Binding". Called once by the start-up routine, after
// the UI toolkit's types.
void RegisterBindingTypes();

}  // namespace Binding
