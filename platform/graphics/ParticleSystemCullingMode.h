#pragma once
// What a system does while it is not visible. Stored only: nothing simulates particles.

namespace VornEngine {

enum class ParticleSystemCullingMode {
  Automatic = 0,
  PauseAndCatchup = 1,
  Pause = 2,
  AlwaysSimulate = 3,
};

}  // namespace VornEngine
