#pragma once
// Whether particles take their emitter's velocity at birth or all their lives. Stored only: nothing simulates particles.

namespace VornEngine {

enum class ParticleSystemInheritVelocityMode {
  Initial = 0,
  Current = 1,
};

}  // namespace VornEngine
