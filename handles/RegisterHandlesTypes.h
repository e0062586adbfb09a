#pragma once

namespace Arbelt::QvHandles {

// Registers the handles' component types with the engine. Called once by the shared start-up, after the core's.
void RegisterHandlesTypes();

}  // namespace Arbelt::QvHandles
