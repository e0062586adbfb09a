#pragma once
// A position on a grid of 0.00001: each coordinate times 100000 in single precision, rounded half to even. Two
// positions share a key when every coordinate rounds to the same multiple.

#include <cstddef>
#include <cstdint>

#include "platform/engine/Vector3.h"

namespace Carvix {

struct VertexKey {
  static constexpr int Tolerance = 100000;
  static constexpr std::int64_t FNV32Init = 2166136261;
  static constexpr std::int64_t FNV32Prime = 16777619;

  explicit VertexKey(const VornEngine::Vector3& position);
  bool operator==(const VertexKey&) const = default;
  // FNV-1a over the three whole values in wrapping 64-bit arithmetic, folded low 32 bits XOR high 32 bits.
  std::uint32_t HashCode() const;

  std::int64_t _x = 0;
  std::int64_t _y = 0;
  std::int64_t _z = 0;
};

struct VertexKeyHash {
  std::size_t operator()(const VertexKey& key) const { return key.HashCode(); }
};

}  // namespace Carvix
