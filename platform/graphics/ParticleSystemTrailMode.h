#pragma once
// Whether trails follow each particle or join them as ribbons. Stored only: nothing simulates particles.

namespace VornEngine {

enum class ParticleSystemTrailMode {
  PerParticle = 0,
  Ribbon = 1,
};

}  // namespace VornEngine
