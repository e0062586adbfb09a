#pragma once
// How the system's scale applies to its particles. Stored only: nothing simulates particles.

namespace VornEngine {

enum class ParticleSystemScalingMode {
  Hierarchy = 0,
  Local = 1,
  Shape = 2,
};

}  // namespace VornEngine
