#pragma once

namespace Arbelt::QvCommon {

// Enters the editor core's component types into the engine's table and the type registry, and its service interfaces
// into the registry. Starts the libraries it links first; calling it again does nothing.
void RegisterCoreTypes();

}  // namespace Arbelt::QvCommon
