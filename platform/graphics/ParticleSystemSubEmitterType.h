#pragma once
// The event that starts a sub-emitter. Stored only: nothing simulates particles.

namespace VornEngine {

enum class ParticleSystemSubEmitterType {
  Birth = 0,
  Collision = 1,
  Death = 2,
  Trigger = 3,
  Manual = 4,
};

}  // namespace VornEngine
