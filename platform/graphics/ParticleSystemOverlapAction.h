#pragma once
// What happens to a particle inside, outside, entering or leaving a trigger collider. Stored only: nothing simulates particles.

namespace VornEngine {

enum class ParticleSystemOverlapAction {
  Ignore = 0,
  Kill = 1,
  Callback = 2,
};

}  // namespace VornEngine
