#pragma once

namespace VornEngine {

// Registers the engine's own object, component and data-asset types. Called first by the start-up routine;
// calling it again does nothing.
void RegisterEngineTypes();

}  // namespace VornEngine
