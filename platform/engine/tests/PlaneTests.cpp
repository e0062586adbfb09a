// Plane and Ray: construction normalises, three points give the (b - a) x (c - a) side, and ray casts report
// hits in front, misses behind (with the negative distance) and parallel rays.

#include <gtest/gtest.h>

#include "platform/engine/Plane.h"
#include "platform/engine/Ray.h"
#include "platform/engine/tests/MathTestsExpect.h"

namespace VornEngine {
namespace {

using MathTests::ExpectNear;

TEST(RayTest, DirectionIsNormalised) {
  Ray ray({1, 2, 3}, {0, 0, 5});
  EXPECT_EQ(ray.Direction(), Vector3::forward);
  EXPECT_EQ(ray.GetPoint(2), (Vector3{1, 2, 5}));
  ray.SetDirection({0, -3, 0});
  EXPECT_EQ(ray.Direction(), Vector3::down);
  EXPECT_EQ(Ray().Direction(), Vector3::zero);
}

TEST(PlaneTest, ConstructionNormalisesAndMeasuresSignedDistance) {
  Plane plane({0, 2, 0}, Vector3{0, 3, 0});  // y = 3, facing up
  EXPECT_EQ(plane.Normal(), Vector3::up);
  EXPECT_EQ(plane.Distance(), -3.0f);
  EXPECT_EQ(plane.GetDistanceToPoint({5, 10, 5}), 7.0f);
  EXPECT_EQ(plane.GetDistanceToPoint({5, 1, 5}), -2.0f);
  EXPECT_TRUE(plane.GetSide({0, 4, 0}));
  EXPECT_FALSE(plane.GetSide({0, 3, 0}));  // on the plane counts as the negative side
  EXPECT_EQ(plane.ClosestPointOnPlane({1, -7, 2}), (Vector3{1, 3, 2}));
  plane.Flip();
  EXPECT_EQ(plane.Normal(), Vector3::down);
  EXPECT_EQ(plane.GetDistanceToPoint({5, 10, 5}), -7.0f);
  EXPECT_EQ(Plane({0, 0, 4}, 2.0f).Normal(), Vector3::forward);
}

TEST(PlaneTest, ThreePointsGiveTheNormalOfTheirCrossProduct) {
  Vector3 a{0, 1, 0}, b{1, 1, 0}, c{0, 1, 1};
  Plane plane(a, b, c);
  ExpectNear(plane.Normal(), Vector3::Cross(b - a, c - a).Normalized(), 1e-7f);
  EXPECT_EQ(plane.Normal(), Vector3::down);  // x cross z is -y
  EXPECT_EQ(plane.GetDistanceToPoint({7, 1, -3}), 0.0f);
  EXPECT_EQ(Plane(a, a + Vector3::one, a + 2.0f * Vector3::one).Normal(), Vector3::zero);  // on one line
}

TEST(PlaneTest, RaycastHitsOnlyInFront) {
  const Plane ground(Vector3::up, Vector3::zero);
  struct Case {
    const char* name;
    Ray ray;
    bool hit;
    float enter;
  };
  for (Case c : {Case{"from above, looking down", Ray({0, 5, 0}, {0, -1, 0}), true, 5},
                 {"slanted", Ray({0, 3, 0}, {0, -1, 1}), true, 3 * std::sqrt(2.0f)},
                 {"from below, looking up", Ray({0, -2, 0}, {0, 1, 0}), true, 2},
                 {"plane behind", Ray({0, 5, 0}, {0, 1, 0}), false, -5},
                 {"parallel", Ray({0, 5, 0}, {1, 0, 0}), false, 0},
                 {"parallel in the plane", Ray({0, 0, 0}, {0, 0, 1}), false, 0},
                 {"origin on the plane", Ray({0, 0, 0}, {0, -1, 0}), false, 0}}) {
    float enter = 123;
    EXPECT_EQ(ground.Raycast(c.ray, enter), c.hit) << c.name;
    EXPECT_NEAR(enter, c.enter, 1e-5f) << c.name;
  }
}

}  // namespace
}  // namespace VornEngine
