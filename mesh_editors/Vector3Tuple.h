#pragma once
// The key that groups edges by their end positions: two points, equal to another tuple when the ends match straight
// or crosswise (squared distance below 1e-10). The hash is symmetric and uses the exact float bits, so a hash map
// groups only exactly equal pairs; the tolerance matters only between pairs whose hashes agree.

#include <cstddef>
#include <cstdint>

#include "platform/engine/Vector3.h"

namespace Arbelt::PlykitIntegration {

struct Vector3Tuple {
  VornEngine::Vector3 a;
  VornEngine::Vector3 b;

  bool operator==(const Vector3Tuple& other) const;
  // h(a) + h(b) + 391 in wrapping 32-bit arithmetic, h(p) = H(x) ^ (H(y) << 2) ^ (H(z) >> 2, sign kept), H the
  // float's bits with both zeros giving 0 and every NaN the bits of +infinity.
  std::int32_t GetHashCode() const;
};

struct Vector3TupleHash {
  std::size_t operator()(const Vector3Tuple& tuple) const { return static_cast<std::uint32_t>(tuple.GetHashCode()); }
};

}  // namespace Arbelt::PlykitIntegration
