#pragma once

namespace Arbelt::QvHandles {

// Registers the handles' component types with the engine. Starts the libraries it links first; calling it again does
// nothing.
void RegisterHandlesTypes();

}  // namespace Arbelt::QvHandles
