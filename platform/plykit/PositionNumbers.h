#pragma once
// Group numbers by position handed out one position at a time, so that a caller making vertices a batch at a time
// groups them on the way: the numbers GroupNumbersByPosition gives the same positions in the same order.

#include <cstddef>
#include <cstdint>

#include "platform/engine/Vector3.h"
#include "platform/plykit/FlatTable.h"

namespace Plykit {

class PositionNumbers {
 public:
  // Room for about `count` positions, so the table does not grow on the way.
  void Reserve(std::size_t count) { m_numbers.Reserve(count); }
  // The position's number: that of the first position added whose coordinates x 1000, rounded half to even, are
  // equal, else the next number.
  int Add(const VornEngine::Vector3& position);
  // Readies the table for an Add of `position` a few positions from now: a large table's probes miss the cache.
  void Prefetch(const VornEngine::Vector3& position) const { m_numbers.Prefetch(Key(position)); }
  // How many positions ahead of its Add a position is best prefetched.
  static constexpr std::size_t kPrefetchDistance = 16;
  // Whether `a` and `b` get one number.
  static bool SameNumber(const VornEngine::Vector3& a, const VornEngine::Vector3& b);

 private:
  struct Key {
    explicit Key(const VornEngine::Vector3& position);
    Key() = default;
    float x = 0, y = 0, z = 0;
    bool operator==(const Key& o) const { return x == o.x && y == o.y && z == o.z; }
  };
  struct KeyHash {
    std::size_t operator()(const Key& key) const;
  };

  // A flat table: a node per position made rebuilding a large mesh's groups cost more than the rest of a rebuild.
  FlatTable<Key, int, KeyHash> m_numbers;
  int m_count = 0;
  Key m_last{};
  int m_lastNumber = -1;  // the number of m_last, or -1 before the first position
};

}  // namespace Plykit
