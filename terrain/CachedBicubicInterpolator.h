#pragma once
// One Catmull-Rom bicubic patch (cubic convolution, a = -0.5) over a 4 x 4 neighbourhood whose cell of interest lies
// between indices 1 and 2 on both axes. The coefficients are worked out once per patch and then serve every sample
// of the cell, which is what keeps a live grid drag inside a frame.

#include <array>

namespace Arbelt::QvTerrain {

class CachedBicubicInterpolator {
 public:
  using Patch = std::array<std::array<float, 4>, 4>;

  // p[i][j], i along X, j along Z.
  void UpdateCoefficients(const Patch& p);
  // x and y are the fractions across the cell along X and Z, in [0, 1): at 0 the value is p[1][1].
  float GetValue(float x, float y) const;

 private:
  Patch m_a{};
};

}  // namespace Arbelt::QvTerrain
