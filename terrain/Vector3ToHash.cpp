/*
 * Rounds a point to its cell once, at construction, and derives both the hash and the comparison
 * from the rounded value.
 */
#include "terrain/Vector3ToHash.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace Arbelt::QvTerrain {
namespace {

constexpr float kSmallestInt = static_cast<float>(std::numeric_limits<std::int32_t>::min());

float Rounded(float value) {
  // The default rounding mode rounds halves to even.
  const float rounded = std::nearbyint(value);
  // 2^31 is the first float past the range; the smallest integer itself is exact.
  const bool inRange = rounded >= kSmallestInt && rounded < -kSmallestInt;
  // Not-a-number fails both comparisons and so lands here as well.
  return inRange ? rounded : kSmallestInt;
}

int Combine(int hash, float value) {
  const auto component = static_cast<std::int64_t>(value);
  // Unsigned arithmetic wraps on overflow, where signed overflow would be undefined.
  return static_cast<int>(static_cast<std::uint32_t>(hash) * 31u + static_cast<std::uint32_t>(component));
}

bool Close(float a, float b) {
  const float tolerance =
      std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 8 * std::numeric_limits<float>::denorm_min());
  return std::fabs(a - b) < tolerance;
}

}  // namespace

Vector3ToHash::Vector3ToHash(const VornEngine::Vector3& v) : m_v(Rounded(v.x), Rounded(v.y), Rounded(v.z)) {
  // Starting from 17, the cell (1, 0, 2) gives 528, 16368, then 507410.
  m_hashCode = Combine(Combine(Combine(17, m_v.x), m_v.y), m_v.z);
}

bool Vector3ToHash::operator==(const Vector3ToHash& other) const {
  return Close(m_v.x, other.m_v.x) && Close(m_v.y, other.m_v.y) && Close(m_v.z, other.m_v.z);
}

}  // namespace Arbelt::QvTerrain
