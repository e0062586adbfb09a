#pragma once
// Where an emitter's velocity comes from. Stored only: nothing simulates particles.

namespace VornEngine {

enum class ParticleSystemEmitterVelocityMode {
  Transform = 0,
  Rigidbody = 1,
  Custom = 2,
};

}  // namespace VornEngine
