#include "core/Vector3ToHash.h"

#include <cmath>

namespace Arbelt::QvCommon {
namespace {

// Rounded in double, halves to even (the default rounding mode).
std::size_t RoundedHash(float value) {
  double rounded = std::nearbyint(static_cast<double>(value) * 10000.0) / 10000.0;
  if (rounded == 0) rounded = 0;  // -0 and 0 must hash alike
  return std::hash<double>()(rounded);
}

}  // namespace

Vector3ToHash::Vector3ToHash(const VornEngine::Vector3& position) : m_position(position) {
  std::size_t hash = RoundedHash(position.x);
  for (float component : {position.y, position.z}) hash = hash * 31 + RoundedHash(component);
  m_hashCode = hash;
}

bool Vector3ToHash::operator==(const Vector3ToHash& other) const {
  return (m_position - other.m_position).SqrMagnitude() < 1e-10f;
}

}  // namespace Arbelt::QvCommon
