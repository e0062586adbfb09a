#pragma once
// Whether particle collisions are three- or two-dimensional. Stored only: nothing simulates particles.

namespace VornEngine {

enum class ParticleSystemCollisionMode {
  Collision3D = 0,
  Collision2D = 1,
};

}  // namespace VornEngine
