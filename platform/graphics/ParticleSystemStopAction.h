#pragma once
// What happens when a system stops. Stored only: nothing simulates particles.

namespace VornEngine {

enum class ParticleSystemStopAction {
  None = 0,
  Disable = 1,
  Destroy = 2,
  Callback = 3,
};

}  // namespace VornEngine
