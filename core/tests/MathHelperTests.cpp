/*
 * Checks the geometry and number helpers with small inputs whose results can be worked out by
 * hand. The helpers are static and keep nothing between calls that a test has to set up, so plain
 * tests without the engine fixture are enough.
 */
#include "core/MathHelper.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Arbelt::QvCommon::MathHelper;
using VornEngine::Ray;
using VornEngine::Vector3;

// Zero counts as one digit, but 0.2 gives 0. 99.6 gives 3, as 100 would, although only two digits
// stand before its point. A minus sign is not counted.
TEST(MathHelperTests, CountOfDigits) {
  EXPECT_EQ(MathHelper::CountOfDigits(0), 1);
  EXPECT_EQ(MathHelper::CountOfDigits(99.6f), 3);
  EXPECT_EQ(MathHelper::CountOfDigits(0.2f), 0);
  EXPECT_EQ(MathHelper::CountOfDigits(-12), 2);
}

TEST(MathHelperTests, RayTriangleCountsEdgesAndVerticesButNotParallelOrInPlaneRays) {
  // Triangle in the z = 1 plane:  (0,1) c
  //                               (0,0) a --- b (1,0)
  const Vector3 a{0, 0, 1}, b{1, 0, 1}, c{0, 1, 1};
  struct Case {
    const char* name;
    Ray ray;
    bool hit;
  };
  // The slanted edge b to c is where x + y = 1: 0.5 + 0.5 lies on it and hits, 0.6 + 0.6 = 1.2
  // lies outside. A ray that starts in the plane counts as a miss even inside the triangle.
  const Case cases[] = {
      {"inside", Ray({0.25f, 0.25f, 0}, {0, 0, 1}), true},
      {"vertex", Ray({0, 0, 0}, {0, 0, 1}), true},
      {"edge", Ray({0.5f, 0.5f, 0}, {0, 0, 1}), true},
      {"outside", Ray({0.6f, 0.6f, 0}, {0, 0, 1}), false},
      {"behind", Ray({0.25f, 0.25f, 2}, {0, 0, 1}), false},
      {"parallel", Ray({0.25f, 0.25f, 0}, {1, 0, 0}), false},
      {"origin on plane", Ray({0.25f, 0.25f, 1}, {0, 0, 1}), false},
  };
  for (const Case& c0 : cases) {
    // Both results start with values no case expects, so a miss passes only if the helper really
    // resets them to zero.
    float distance = -5;
    Vector3 point{9, 9, 9};
    EXPECT_EQ(MathHelper::RayIntersectsTriangle(c0.ray, a, b, c, distance, point), c0.hit) << c0.name;
    if (c0.hit) {
      EXPECT_FLOAT_EQ(distance, 1) << c0.name;
      // Each hitting ray starts at z = 0 with a unit direction towards z = 1, so the distance is 1
      // for all of them.
      EXPECT_TRUE(point == c0.ray.GetPoint(1)) << c0.name;
    } else {
      EXPECT_EQ(distance, 0) << c0.name;
      EXPECT_TRUE(point == Vector3::zero) << c0.name;
    }
  }
}

TEST(MathHelperTests, RaySphereSigns) {
  const Vector3 centre{0, 0, 5};
  // The centre is 5 away and the radius is 1, so the near side is met at 4.
  EXPECT_FLOAT_EQ(MathHelper::RaySphereIntertsect({0, 0, 0}, {0, 0, 1}, centre, 1), 4);
  // From the centre: minus the radius over the direction's length.
  EXPECT_FLOAT_EQ(MathHelper::RaySphereIntertsect(centre, {0, 0, 2}, centre, 1), -0.5f);
  // Pointing away: the line meets the sphere behind the origin.
  EXPECT_LT(MathHelper::RaySphereIntertsect({0, 0, 0}, {0, 0, -1}, centre, 1), 0);
  // The line passes 3 from the centre of a sphere of radius 1. A miss gives -1, so a negative
  // result alone does not tell a miss from a sphere behind the origin.
  EXPECT_EQ(MathHelper::RaySphereIntertsect({0, 3, 0}, {0, 0, 1}, centre, 1), -1);
}

TEST(MathHelperTests, DistancesToSegmentsAndFaces) {
  const Vector3 a{0, 0, 0}, b{2, 0, 0};
  EXPECT_FLOAT_EQ(MathHelper::DistanceToLine({1, 3, 0}, a, b), 3);
  // Beyond an end, the distance is taken to that end point and not to the endless line, which
  // would give 4: from (-3, 4) to a it is the root of 9 + 16, so 5.
  EXPECT_FLOAT_EQ(MathHelper::DistanceToLine({-3, 4, 0}, a, b), 5);  // before a
  EXPECT_FLOAT_EQ(MathHelper::DistanceToLine({5, 4, 0}, a, b), 5);   // beyond b
  // With both ends equal there is no direction to project on, and the distance to the single point
  // is expected.
  EXPECT_FLOAT_EQ(MathHelper::DistanceToLine({3, 4, 0}, a, a), 5);   // zero-length segment
  // The point lies over the inside of the square, so only its height of 3 above the plane counts.
  EXPECT_FLOAT_EQ(MathHelper::DistanceToFace({1, 1, 3}, {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}}), 3);
}

TEST(MathHelperTests, ApproximatelyUsesInclusiveTolerances) {
  // The tolerance is compared with the squared distance: 0.5 squared is exactly 0.25 and passes,
  // 0.6 squared is 0.36 and does not.
  EXPECT_TRUE(MathHelper::Approximately(Vector3{0, 0, 0}, Vector3{0.5f, 0, 0}, 0.25f));
  EXPECT_FALSE(MathHelper::Approximately(Vector3{0, 0, 0}, Vector3{0.6f, 0, 0}, 0.25f));
  const VornEngine::Quaternion q = VornEngine::Quaternion::identity;
  // Equal rotations pass even with a tolerance of 0, since the limit itself is included.
  EXPECT_TRUE(MathHelper::Approximately(q, q, 0));
  EXPECT_FALSE(MathHelper::Approximately(q, VornEngine::Quaternion::Euler(0, 90, 0), 0.1f));
}

}  // namespace
