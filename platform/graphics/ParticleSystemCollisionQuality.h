#pragma once
// How finely world collisions of particles are found. Stored only: nothing simulates particles.

namespace VornEngine {

enum class ParticleSystemCollisionQuality {
  High = 0,
  Medium = 1,
  Low = 2,
};

}  // namespace VornEngine
