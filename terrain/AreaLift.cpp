/*
 * Computes each frame of a drag from the heights held since the lift began, not from the last
 * result, so dh is the whole drag so far and repeated calls do not add up.
 */
#include "terrain/AreaLift.h"

#include <cstddef>

namespace Arbelt::QvTerrain {

namespace {

// An area one sample across has nothing to divide by: it takes the brush's middle.
float SpanCoordinate(int index, int leading, int divisor) {
  return divisor == 0 ? 0.5f : static_cast<float>(leading + index) / static_cast<float>(divisor);
}

}  // namespace

void LiftAreaHeights(const AreaLiftBlock& block, float dh, const VornEngine::Texture2D* brush, float threshold,
                     std::vector<float>& lifted) {
  const std::array<int, 4>& pad = block.paddings;
  // The divisors count the samples off the terrain too. With 3 columns on it and 2 before them the
  // divisor is 3 - 1 + 2 = 4, so u runs 0.5, 0.75, 1.
  const int uDivisor = block.width - 1 + pad[1] + pad[3];
  const int vDivisor = block.height - 1 + pad[0] + pad[2];
  lifted.resize(block.beginHeights.size());
  for (int i = 0; i < block.height; ++i) {
    const float v = SpanCoordinate(i, pad[0], vDivisor);
    const std::size_t row = static_cast<std::size_t>(i) * static_cast<std::size_t>(block.width);
    for (int j = 0; j < block.width; ++j) {
      const float u = SpanCoordinate(j, pad[1], uDivisor);
      const float a = brush ? brush->GetPixelBilinear(u, v).a : 1;
      // An alpha equal to the threshold still lifts.
      const float w = a < threshold ? 0 : a;
      lifted[row + static_cast<std::size_t>(j)] = block.beginHeights[row + static_cast<std::size_t>(j)] + dh * w;
    }
  }
}

}  // namespace Arbelt::QvTerrain
