#pragma once
// How a particle min-max curve gives its number: one constant, a curve, two curves or two constants. Stored only: nothing simulates particles.

namespace VornEngine {

enum class ParticleSystemCurveMode {
  Constant = 0,
  Curve = 1,
  TwoCurves = 2,
  TwoConstants = 3,
};

}  // namespace VornEngine
