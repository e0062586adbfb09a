// A box followed through moves must be the box measured afresh over the points as they are after the move, or
// say that it cannot tell.

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "mesh_editors/FiniteBox.h"

namespace Arbelt::PlykitIntegration {
namespace {

using VornEngine::Vector3;

// Builds the reference box point by point, the way a fresh measure would.
FiniteBox Measured(const std::vector<Vector3>& points) {
  FiniteBox box;
  for (const Vector3& p : points) box.Add(p);
  return box;
}

// The corners (0,0,0) and (4,2,1) set every side of the box, the third point lies inside, and the
// fourth must not count because one coordinate is no number. Moving (4,2,1) to (3,2,1) takes away
// the only point on x = 4, so the new maximum can't be told from the box alone.
TEST(FiniteBoxTests, AMovedPointKeepsTheBoxAFreshMeasureGivesOrAsksForOne) {
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const std::vector<Vector3> points{{0, 0, 0}, {4, 2, 1}, {1, 1, 0.5f}, {nan, 0, 0}};
  const struct {
    const char* name;
    std::size_t point;
    Vector3 to;
    bool kept;
  } cases[] = {
      {"an inner point inside", 2, {2, 1.5f, 0.25f}, true},
      {"an inner point out past a side", 2, {9, -3, 0.5f}, true},
      {"a corner outward", 1, {5, 3, 2}, true},
      {"a corner along its sides", 0, {0, 0, -1}, true},
      {"a corner inward", 1, {3, 2, 1}, false},
      {"a corner to infinity", 0, {-inf, 0, 0}, false},
      {"a corner to no number", 1, {nan, 2, 1}, false},
      {"an inner point to no number", 2, {nan, 1, 0.5f}, true},
      {"a non-finite point back in", 3, {-2, 0.5f, 0}, true},
  };
  for (const auto& c : cases) {
    FiniteBox box = Measured(points);
    std::vector<Vector3> after = points;
    after[c.point] = c.to;
    ASSERT_EQ(box.Move(points[c.point], c.to), c.kept) << c.name;
    // After a false answer there is no box to compare. The caller has to measure again.
    if (!c.kept) continue;
    const VornEngine::Bounds expected = Measured(after).Bounds();
    // The sides are compared exactly, as a followed box may not drift from a measured one.
    EXPECT_EQ(box.Bounds().Min(), expected.Min()) << c.name;
    EXPECT_EQ(box.Bounds().Max(), expected.Max()) << c.name;
  }
}

}  // namespace
}  // namespace Arbelt::PlykitIntegration
