#pragma once

namespace Arbelt::QvCommon {

// Enters the editor core's component types into the engine's table and the type registry, and its service
// interfaces into the registry. Safe to call more than once.
void RegisterCoreTypes();

}  // namespace Arbelt::QvCommon
