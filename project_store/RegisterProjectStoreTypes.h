#pragma once

namespace Arbelt::QvSL {

// Enters the persistent records whose identifiers are 64-bit integers into the type registry. Safe to call more
// than once.
void RegisterProjectStoreTypes();

}  // namespace Arbelt::QvSL
