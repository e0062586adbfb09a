// The engine's creation-order list: removal finds each id whatever order the removals come in.

#include <gmock/gmock.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "platform/engine/CreationOrderList.h"

namespace {

using VornEngine::CreationOrderList;

std::vector<int> Live(const CreationOrderList<int*>& list) {
  std::vector<int> ids;
  list.ForEach([&](int* entry) {
    ids.push_back(*entry);
    return true;
  });
  return ids;
}

// Removal orders around the search's starting point: from the last removal forwards and backwards, far jumps,
// ids removed twice or never added, and runs long enough to squeeze the holes out midway.
TEST(CreationOrderListTest, RemovalFindsEveryIdInAnyOrder) {
  constexpr int kCount = 300;
  std::vector<int> creationOrder;
  for (int i = 0; i < kCount; ++i) creationOrder.push_back(-1 - i);
  std::vector<int> shuffled = creationOrder;
  std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(7));
  std::vector<int> alternating;
  for (int i = 0; i < kCount / 2; ++i) {
    alternating.push_back(-1 - i);
    alternating.push_back(-kCount + i);
  }
  const struct Case {
    std::string name;
    std::vector<int> removals;
  } cases[] = {
      {"creation order", creationOrder},
      {"newest first", std::vector<int>(creationOrder.rbegin(), creationOrder.rend())},
      {"shuffled", shuffled},
      {"both ends in turn", alternating},
      {"twice and unknown", {-5, -5, -400, 3, -1, -300, -301, -6}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<int> values = creationOrder;
    CreationOrderList<int*> list;
    for (int& id : values) list.Add(id, &id);
    std::vector<int> expected = creationOrder;
    for (int id : c.removals) {
      auto at = std::find(expected.begin(), expected.end(), id);
      int* taken = list.Remove(id);
      if (at == expected.end()) {
        EXPECT_EQ(taken, nullptr) << id;
        continue;
      }
      ASSERT_NE(taken, nullptr) << id;
      EXPECT_EQ(*taken, id);
      expected.erase(at);
    }
    EXPECT_EQ(Live(list), expected);
    EXPECT_EQ(list.Empty(), expected.empty());
  }
}

}  // namespace
