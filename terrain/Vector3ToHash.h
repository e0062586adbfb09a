#pragma once
// The key of a tree's 1-unit cell: a point rounded to whole units (halves to even), a component beyond the 32-bit
// integer range (or not a number) taken as the smallest 32-bit integer. Keys compare approximately, component by
// component, so keys made from the same rounded point are equal whatever float noise the point carried.

#include <cstddef>
#include <functional>

#include "platform/engine/Vector3.h"

namespace Arbelt::QvTerrain {

class Vector3ToHash {
 public:
  explicit Vector3ToHash(const VornEngine::Vector3& v);

  const VornEngine::Vector3& Value() const { return m_v; }
  int HashCode() const { return m_hashCode; }
  bool operator==(const Vector3ToHash& other) const;

 private:
  int m_hashCode;
  VornEngine::Vector3 m_v;
};

}  // namespace Arbelt::QvTerrain

template <>
struct std::hash<Arbelt::QvTerrain::Vector3ToHash> {
  std::size_t operator()(const Arbelt::QvTerrain::Vector3ToHash& key) const noexcept {
    return static_cast<std::size_t>(static_cast<unsigned>(key.HashCode()));
  }
};
