#pragma once
// Registers the built-in component descriptors and their converters; the editors map finds them by registration.

namespace Arbelt::DaRevadi {

void RegisterInspectorDescriptorsTypes();

}  // namespace Arbelt::DaRevadi
