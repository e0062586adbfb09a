#pragma once
// Registers this layer's component and asset types with the engine and the type registry. Called once by the
// shared start-up routine, after the engine's own types.

namespace VornEngine {

void RegisterPhysicsTypes();

}  // namespace VornEngine
