/*
 * Compares edges by their end points regardless of direction and hashes them to match, by adding
 * the two point hashes so that swapped ends give the same sum.
 */
#include "mesh_editors/Vector3Tuple.h"

#include <bit>
#include <cmath>
#include <limits>

namespace Arbelt::PlykitIntegration {

using VornEngine::Vector3;

namespace {

bool Near(const Vector3& p, const Vector3& q) { return (p - q).SqrMagnitude() < 1e-10f; }

// Zero is tested first because 0 and -0 compare equal but differ in their sign bit.
std::int32_t Bits(float f) {
  if (f == 0.0f) return 0;
  if (std::isnan(f)) return std::bit_cast<std::int32_t>(std::numeric_limits<float>::infinity());
  return std::bit_cast<std::int32_t>(f);
}

std::uint32_t PointHash(const Vector3& p) {
  const auto x = static_cast<std::uint32_t>(Bits(p.x));
  const auto y = static_cast<std::uint32_t>(Bits(p.y)) << 2;
  const auto z = static_cast<std::uint32_t>(Bits(p.z) >> 2);  // arithmetic: the sign is kept
  return x ^ y ^ z;
}

}  // namespace

bool Vector3Tuple::operator==(const Vector3Tuple& other) const {
  return (Near(a, other.a) && Near(b, other.b)) || (Near(a, other.b) && Near(b, other.a));
}

// The sum is unsigned because signed overflow would be undefined.
std::int32_t Vector3Tuple::GetHashCode() const {
  return static_cast<std::int32_t>(PointHash(a) + PointHash(b) + 391u);
}

}  // namespace Arbelt::PlykitIntegration
