#pragma once

namespace Binding {

// Registers the binding layer's types in the registry module "Binding". Starts the libraries it links first; calling
// it again does nothing.
void RegisterBindingTypes();

}  // namespace Binding
