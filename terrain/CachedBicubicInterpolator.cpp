#include "terrain/CachedBicubicInterpolator.h"

namespace Arbelt::QvTerrain {
namespace {

// Rows give c0..c3 of c0 + c1 t + c2 t² + c3 t³ from the four values along an axis.
constexpr float kCatmullRom[4][4] = {
    {0, 1, 0, 0},
    {-0.5f, 0, 0.5f, 0},
    {1, -2.5f, 2, -0.5f},
    {-0.5f, 1.5f, -1.5f, 0.5f},
};

}  // namespace

void CachedBicubicInterpolator::UpdateCoefficients(const Patch& p) {
  // a = M p Mᵀ: the rule along X applied to the columns, then along Z.
  Patch mp{};
  for (int i = 0; i < 4; ++i)
    for (int l = 0; l < 4; ++l) {
      float sum = 0;
      for (int k = 0; k < 4; ++k) sum += kCatmullRom[i][k] * p[k][l];
      mp[i][l] = sum;
    }
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) {
      float sum = 0;
      for (int l = 0; l < 4; ++l) sum += mp[i][l] * kCatmullRom[j][l];
      m_a[i][j] = sum;
    }
}

float CachedBicubicInterpolator::GetValue(float x, float y) const {
  float result = 0;
  float xi = 1;
  for (int i = 0; i < 4; ++i, xi *= x) {
    // Horner along y.
    const std::array<float, 4>& row = m_a[i];
    result += xi * (row[0] + y * (row[1] + y * (row[2] + y * row[3])));
  }
  return result;
}

}  // namespace Arbelt::QvTerrain
