#pragma once
// Whether a texture sheet animates over the whole sheet or one row. Stored only: nothing simulates particles.

namespace VornEngine {

enum class ParticleSystemAnimationType {
  WholeSheet = 0,
  SingleRow = 1,
};

}  // namespace VornEngine
