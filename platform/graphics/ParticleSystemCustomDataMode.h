#pragma once
// What a custom-data stream of particles holds. Stored only: nothing simulates particles.

namespace VornEngine {

enum class ParticleSystemCustomDataMode {
  Disabled = 0,
  Vector = 1,
  Color = 2,
};

}  // namespace VornEngine
