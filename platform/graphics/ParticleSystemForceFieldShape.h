#pragma once
// The volume a particle force field acts in. Stored only: nothing simulates particles.

namespace VornEngine {

enum class ParticleSystemForceFieldShape {
  Sphere = 0,
  Hemisphere = 1,
  Cylinder = 2,
  Box = 3,
};

}  // namespace VornEngine
