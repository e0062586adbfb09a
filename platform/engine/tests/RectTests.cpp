// Rect: the minimum edges are inside and the maximum edges outside; touching rectangles do not overlap.

#include <gtest/gtest.h>

#include "platform/engine/Rect.h"

namespace VornEngine {
namespace {

// Checks Rect, stored as a corner plus width and height, at the values where an edge decides the
// answer, and then that moving one edge leaves the opposite one in place.
TEST(RectTest, ContainsIncludesMinAndExcludesMax) {
  const Rect rect{10, 20, 30, 40};  // x in [10, 40), y in [20, 60)
  struct Case {
    Vector2 point;
    bool inside;
  };
  for (Case c : {Case{{10, 20}, true}, {{25, 40}, true}, {{40, 30}, false}, {{20, 60}, false}, {{39.99f, 59.99f}, true},
                 {{9.99f, 30}, false}, {{20, 19.99f}, false}}) {
    EXPECT_EQ(rect.Contains(c.point), c.inside) << c.point;
  }
}

TEST(RectTest, OverlapsNeedsSharedArea) {
  const Rect rect{0, 0, 10, 10};
  EXPECT_TRUE(rect.Overlaps({5, 5, 10, 10}));
  EXPECT_TRUE(rect.Overlaps({2, 2, 1, 1}));
  EXPECT_FALSE(rect.Overlaps({10, 0, 5, 5}));  // touching edge
  EXPECT_FALSE(rect.Overlaps({-5, -5, 5, 5}));  // touching corner
  EXPECT_FALSE(rect.Overlaps({20, 20, 5, 5}));
}

TEST(RectTest, EdgesMoveIndependently) {
  Rect rect = Rect::MinMaxRect(1, 2, 5, 10);
  EXPECT_EQ(rect, (Rect{1, 2, 4, 8}));
  EXPECT_EQ(rect.Center(), (Vector2{3, 6}));
  EXPECT_EQ(rect.Max(), (Vector2{5, 10}));
  // Moving the minimum keeps the maximum at 5, so the width has to grow from 4 to 5. Changing x
  // alone would shift the whole rectangle.
  rect.SetXMin(0);
  EXPECT_EQ(rect.XMax(), 5.0f);
  EXPECT_EQ(rect.width, 5.0f);
  rect.SetYMax(12);
  EXPECT_EQ(rect.YMin(), 2.0f);
  EXPECT_EQ(rect.height, 10.0f);
  rect.SetYMin(4);
  EXPECT_EQ(rect, Rect::MinMaxRect(0, 4, 5, 12));
  // Moves without resizing: the 5 by 8 size puts the minimum at (-2.5, -4).
  rect.SetCenter({0, 0});
  EXPECT_EQ(rect, Rect::MinMaxRect(-2.5f, -4, 2.5f, 4));
}

}  // namespace
}  // namespace VornEngine
