#pragma once
// The item-control samples' types and resources.

namespace Tavrin::Samples {

// Starts the item controls, then registers the demo components (once a process) and the sprites the tree demos show
// (again on every call: a test's set-up clears the resources).
void RegisterUIControlsSamples();

}  // namespace Tavrin::Samples
