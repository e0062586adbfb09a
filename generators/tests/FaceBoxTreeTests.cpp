// The broad phase gives exactly the touching pairs a nested loop finds, in its order.

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "generators/FaceBoxTree.h"

namespace {

using LibCSG::AABB;
using LibCSG::FaceBoxTree;

std::vector<AABB> RandomBoxes(std::mt19937& random, int count, float spread) {
  std::uniform_real_distribution<float> position(-spread, spread);
  std::uniform_real_distribution<float> size(0.0f, 1.0f);
  std::vector<AABB> boxes;
  for (int i = 0; i < count; ++i) {
    // Some boxes are flat or points, and some share exact ends, as faces of a mesh do.
    const float sx = i % 7 == 0 ? 0.0f : size(random);
    boxes.emplace_back(VornEngine::Vector3(std::round(position(random) * 4) / 4, position(random), position(random)),
                       VornEngine::Vector3(sx, size(random), i % 5 == 0 ? 0.0f : size(random)));
  }
  return boxes;
}

TEST(FaceBoxTree, QueriesMatchTheNestedLoopOnSeededBoxes) {
  std::mt19937 random(99);
  for (int round = 0; round < 20; ++round) {
    const std::vector<AABB> boxes = RandomBoxes(random, 1 + round * 37, 6.0f);
    const std::vector<AABB> queries = RandomBoxes(random, 50, 7.0f);
    const FaceBoxTree tree(boxes);
    std::vector<int> found;
    for (const AABB& query : queries) {
      tree.query(query, found);
      std::vector<int> expected;
      for (std::size_t j = 0; j < boxes.size(); ++j) {
        if (query.intersects_inclusive(boxes[j])) expected.push_back(static_cast<int>(j));
      }
      ASSERT_EQ(found, expected) << "round " << round;
    }
  }
  const FaceBoxTree empty({});
  std::vector<int> found{1};
  empty.query(AABB(), found);
  EXPECT_TRUE(found.empty());
}

}  // namespace
