#pragma once

namespace Arbelt::QvSL {

// The project store's types and every layer they stand on, as the start-up routine registers them, for the store's
// benchmarks.
void RegisterProjectStoreBenchTypes();

}  // namespace Arbelt::QvSL
