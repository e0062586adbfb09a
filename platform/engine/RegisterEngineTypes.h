#pragma once

namespace VornEngine {

// Registers the engine's own object, component and data-asset types: the bottom of every library's start. Calling it
// again does nothing.
void RegisterEngineTypes();

}  // namespace VornEngine
