#pragma once
// Registers this layer's component and asset types with the engine and the type registry. Starts the libraries it
// links first; calling it again does nothing.

namespace VornEngine {

void RegisterPhysicsTypes();

}  // namespace VornEngine
