#pragma once
// What a sub-emitter inherits from its parent's particles, as flags. Stored only: nothing simulates particles.

namespace VornEngine {

enum class ParticleSystemSubEmitterProperties {
  InheritNothing = 0,
  InheritColor = 1,
  InheritSize = 2,
  InheritRotation = 4,
  InheritLifetime = 8,
  InheritDuration = 16,
  InheritEverything = 31,
};

}  // namespace VornEngine
