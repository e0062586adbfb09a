/*
 * Turns a distance in radii into a weight; the early returns keep a hardness of 1 from dividing by
 * zero.
 */
#include "platform/painting/SphereBrush.h"

#include <algorithm>

namespace Painting {

float SphereBrush::Weight(float t) const {
  if (!(t < 1.0f)) return 0.0f;
  const float hardness = std::clamp(Hardness, 0.0f, 1.0f);
  if (t <= hardness) return 1.0f;
  const float fall = (t - hardness) / (1.0f - hardness);
  return 1.0f - fall * fall * (3.0f - 2.0f * fall);
}

}  // namespace Painting
