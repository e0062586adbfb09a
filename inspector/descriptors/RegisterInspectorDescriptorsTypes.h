#pragma once
// Registers the built-in component descriptors and their converters; the editors map finds them by registration.
// Starts the libraries it links first; calling it again does nothing.

namespace Arbelt::DaRevadi {

void RegisterInspectorDescriptorsTypes();

}  // namespace Arbelt::DaRevadi
