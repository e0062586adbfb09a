#pragma once
// Whether particles are replaced in a ring when the limit is reached. Stored only: nothing simulates particles.

namespace VornEngine {

enum class ParticleSystemRingBufferMode {
  Disabled = 0,
  PauseUntilReplaced = 1,
  LoopUntilReplaced = 2,
};

}  // namespace VornEngine
