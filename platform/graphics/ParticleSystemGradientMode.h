#pragma once
// How a particle min-max gradient gives its colour. Stored only: nothing simulates particles.

namespace VornEngine {

enum class ParticleSystemGradientMode {
  Color = 0,
  Gradient = 1,
  TwoColors = 2,
  TwoGradients = 3,
  RandomColor = 4,
};

}  // namespace VornEngine
