#pragma once
// The order particles are drawn in. Stored only: particles are not drawn.

namespace VornEngine {

enum class ParticleSystemSortMode {
  None = 0,
  Distance = 1,
  OldestInFront = 2,
  YoungestInFront = 3,
};

}  // namespace VornEngine
