#pragma once
// The texture channel that clips where particles are born. Stored only: nothing simulates particles.

namespace VornEngine {

enum class ParticleSystemShapeTextureChannel {
  Red = 0,
  Green = 1,
  Blue = 2,
  Alpha = 3,
};

}  // namespace VornEngine
