#pragma once

namespace Arbelt::QvSL {

// Enters the store's own persistent records into the type registry. Starts the libraries it links first; calling it
// again does nothing.
void RegisterProjectStoreTypes();

}  // namespace Arbelt::QvSL
