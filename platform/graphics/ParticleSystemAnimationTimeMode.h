#pragma once
// What drives a texture sheet's frames. Stored only: nothing simulates particles.

namespace VornEngine {

enum class ParticleSystemAnimationTimeMode {
  Lifetime = 0,
  Speed = 1,
  FPS = 2,
};

}  // namespace VornEngine
