#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <memory>
#include <random>

#include "project_store/FlatMap.h"

namespace Arbelt::QvSL {
namespace {

// Eight homes for all keys: long probe runs that wrap past the end of the table, which is where a backward-shift
// erase can strand an entry behind a gap.
struct CrowdedHash {
  std::size_t operator()(int key) const { return static_cast<std::size_t>(key % 8); }
};

// Random inserts, changes in place and erases (many of absent keys) against an ordered map, through several growths
// and back down to empty; after every step each key in range is looked up.
TEST(FlatMapTests, CrowdedKeysMatchAnOrderedMapThroughInsertsAndErases) {
  FlatMap<int, int, CrowdedHash> map;
  std::map<int, int> expected;
  std::mt19937 random(5);
  constexpr int KEYS = 200;
  std::uniform_int_distribution<int> key(0, KEYS - 1);
  for (int step = 0; step < 6000; ++step) {
    const int k = key(random);
    // Mostly inserts early on, mostly erases at the end, so the map both grows and empties.
    const bool insert = static_cast<int>(random() % 6000) >= step;
    if (insert) {
      const auto [value, added] = map.TryEmplace(k, step);
      const auto [it, expectedAdded] = expected.try_emplace(k, step);
      ASSERT_EQ(added, expectedAdded);
      ASSERT_EQ(*value, it->second);
      if (step % 3 == 0) *value = it->second = -step;  // the value is the map's own, changed in place
    } else {
      ASSERT_EQ(map.Erase(k), expected.erase(k) == 1) << "step " << step;
    }
    ASSERT_EQ(map.Size(), expected.size());
    for (int probe = 0; probe < KEYS; ++probe) {
      const int* found = map.Find(probe);
      const auto it = expected.find(probe);
      ASSERT_EQ(found != nullptr, it != expected.end()) << "key " << probe << " at step " << step;
      if (found) {
        ASSERT_EQ(*found, it->second);
      }
    }
  }
  std::map<int, int> visited;
  map.ForEach([&visited](int k, int v) { visited.emplace(k, v); });
  EXPECT_EQ(visited, expected);
}

// An erased value is released at once, not held in its slot until the table is rebuilt.
TEST(FlatMapTests, EraseAndClearReleaseValues) {
  FlatMap<int, std::shared_ptr<int>> map;
  auto value = std::make_shared<int>(1);
  map.TryEmplace(1, value);
  map.TryEmplace(2, value);
  ASSERT_EQ(value.use_count(), 3);
  EXPECT_TRUE(map.Erase(1));
  EXPECT_FALSE(map.Erase(1));
  EXPECT_EQ(value.use_count(), 2);
  map.Clear();
  EXPECT_EQ(value.use_count(), 1);
  EXPECT_EQ(map.Size(), 0u);
  EXPECT_EQ(map.Find(2), nullptr);
  map.TryEmplace(3, value);
  EXPECT_TRUE(map.Contains(3));
}

}  // namespace
}  // namespace Arbelt::QvSL
