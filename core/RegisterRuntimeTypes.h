#pragma once

namespace Arbelt::QvCommon {

// Enters the editor runtime, its windows, window-bound components and drag and drop into the engine's table and
// the type registry, registers the "HierarchyRoot" tag and runs QvEBase::Init. Safe to call more than once.
void RegisterRuntimeTypes();

}  // namespace Arbelt::QvCommon
