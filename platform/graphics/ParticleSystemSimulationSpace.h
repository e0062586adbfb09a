#pragma once
// The space a particle setting is given in. Stored only: nothing simulates particles.

namespace VornEngine {

enum class ParticleSystemSimulationSpace {
  Local = 0,
  World = 1,
  Custom = 2,
};

}  // namespace VornEngine
