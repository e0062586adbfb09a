#pragma once
// What particles collide with: the module's planes or the world. Stored only: nothing simulates particles.

namespace VornEngine {

enum class ParticleSystemCollisionType {
  Planes = 0,
  World = 1,
};

}  // namespace VornEngine
