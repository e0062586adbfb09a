/*
 * Turns a position into three whole grid steps, so positions that round to the same steps compare
 * equal and hash alike.
 */
#include "tools/sculpting/VertexKey.h"

#include <cmath>

namespace Carvix {

namespace {
std::int64_t Rounded(float coordinate) {
  const float scaled = coordinate * static_cast<float>(VertexKey::Tolerance);
  // A coordinate of 0.123456 scales to about 12345.6 and becomes step 12346.
  return static_cast<std::int64_t>(std::nearbyint(scaled));
}
}  // namespace

VertexKey::VertexKey(const VornEngine::Vector3& position)
    : _x(Rounded(position.x)), _y(Rounded(position.y)), _z(Rounded(position.z)) {}

std::uint32_t VertexKey::HashCode() const {
  std::uint64_t h = static_cast<std::uint64_t>(FNV32Init);
  for (std::int64_t value : {_x, _y, _z}) h = (h ^ static_cast<std::uint64_t>(value)) * static_cast<std::uint64_t>(FNV32Prime);
  return static_cast<std::uint32_t>(h) ^ static_cast<std::uint32_t>(h >> 32);
}

}  // namespace Carvix
