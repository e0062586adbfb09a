#pragma once

namespace Arbelt::QvCommon {

// Enters the editable-object marker, the object registry and the bounds kinds into the engine's table and the type
// registry, and registers the "HierarchyRoot" tag. Safe to call more than once.
void RegisterObjectRegistryTypes();

}  // namespace Arbelt::QvCommon
