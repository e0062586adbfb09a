#pragma once
// A position as a map key for welding: hashed by its coordinates rounded to 4 decimals, equal to another key
// within a squared distance of 1e-10. Positions that round apart hash apart and are not welded.

#include <cstddef>
#include <functional>

#include "platform/engine/Vector3.h"

namespace Arbelt::QvCommon {

class Vector3ToHash {
 public:
  explicit Vector3ToHash(const VornEngine::Vector3& position);

  const VornEngine::Vector3& Position() const { return m_position; }
  std::size_t HashCode() const { return m_hashCode; }
  bool operator==(const Vector3ToHash& other) const;

 private:
  std::size_t m_hashCode;
  VornEngine::Vector3 m_position;
};

}  // namespace Arbelt::QvCommon

template <>
struct std::hash<Arbelt::QvCommon::Vector3ToHash> {
  std::size_t operator()(const Arbelt::QvCommon::Vector3ToHash& key) const noexcept { return key.HashCode(); }
};
