#pragma once

namespace Arbelt::UIControls {

// Enters the item controls' component types into the engine's table and the type registry, with the properties
// bindings and views address by name. Starts the libraries it links first; calling it again does nothing.
void RegisterUIControlsTypes();

}  // namespace Arbelt::UIControls
