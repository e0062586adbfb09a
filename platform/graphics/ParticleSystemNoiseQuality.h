#pragma once
// How many dimensions the noise is computed in. Stored only: nothing simulates particles.

namespace VornEngine {

enum class ParticleSystemNoiseQuality {
  Low = 0,
  Medium = 1,
  High = 2,
};

}  // namespace VornEngine
