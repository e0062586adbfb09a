// Bounds: built from a center and a size, grown by points and boxes, touching boxes intersect, the surface is
// inside, and ray hits report where the ray enters.

#include <gtest/gtest.h>

#include "platform/engine/Bounds.h"
#include "platform/engine/tests/MathTestsExpect.h"

namespace VornEngine {
namespace {

TEST(BoundsTest, CenterAndSizeGiveCorners) {
  EXPECT_EQ(Bounds().center, Vector3::zero);
  EXPECT_EQ(Bounds().extents, Vector3::zero);
  // The second argument is the full size, while extents holds half of it: size (2, 4, 6) gives
  // extents (1, 2, 3), and Min is center minus extents, here the origin.
  Bounds box({1, 2, 3}, {2, 4, 6});
  EXPECT_EQ(box.extents, (Vector3{1, 2, 3}));
  EXPECT_EQ(box.Size(), (Vector3{2, 4, 6}));
  EXPECT_EQ(box.Min(), (Vector3{0, 0, 0}));
  EXPECT_EQ(box.Max(), (Vector3{2, 4, 6}));
  // Both fields are worked out anew from the corners: on x the center is (-1 + 3) / 2 = 1 and the
  // extent (3 - -1) / 2 = 2.
  box.SetMinMax({-1, -1, -1}, {3, 1, 1});
  EXPECT_EQ(box.center, (Vector3{1, 0, 0}));
  EXPECT_EQ(box.extents, (Vector3{2, 1, 1}));
}

TEST(BoundsTest, GrowsByPointsBoxesAndAmounts) {
  Bounds box({0, 0, 0}, {2, 2, 2});
  // Only the sides the point lies beyond move: x max goes from 1 to 3 and z min from -1 to -5, so
  // the center shifts too.
  box.Encapsulate(Vector3{3, 0, -5});
  EXPECT_EQ(box.Min(), (Vector3{-1, -1, -5}));
  EXPECT_EQ(box.Max(), (Vector3{3, 1, 1}));
  box.Encapsulate(Bounds({0, 10, 0}, {1, 1, 1}));
  EXPECT_EQ(box.Max(), (Vector3{3, 10.5f, 1}));
  box.Encapsulate(Vector3::zero);  // already inside: no change
  EXPECT_EQ(box.Max(), (Vector3{3, 10.5f, 1}));
  Bounds unit({0, 0, 0}, {1, 1, 1});
  // The amount is added to the whole size, not to each side: 1 + 1 = 2. The vector form does the
  // same per axis, so y becomes 2 + 2 = 4.
  unit.Expand(1);
  EXPECT_EQ(unit.Size(), (Vector3{2, 2, 2}));
  unit.Expand({0, 2, 0});
  EXPECT_EQ(unit.Size(), (Vector3{2, 4, 2}));
}

TEST(BoundsTest, TouchingIntersectsAndTheSurfaceIsInside) {
  Bounds a({0, 0, 0}, {2, 2, 2});
  EXPECT_TRUE(a.Intersects(Bounds({2, 0, 0}, {2, 2, 2})));   // faces touch at x = 1
  EXPECT_TRUE(a.Intersects(Bounds({2, 2, 2}, {2, 2, 2})));   // corners touch
  EXPECT_FALSE(a.Intersects(Bounds({2.01f, 0, 0}, {2, 2, 2})));
  EXPECT_TRUE(a.Intersects(Bounds({0, 0, 0}, {0.5f, 0.5f, 0.5f})));  // nested
  EXPECT_TRUE(a.Contains({1, 1, 1}));
  EXPECT_TRUE(a.Contains({-1, 0, 0.5f}));
  EXPECT_FALSE(a.Contains({1.001f, 0, 0}));
}

TEST(BoundsTest, IntersectRayReportsTheEntryDistance) {
  const Bounds box({0, 0, 10}, {2, 2, 2});  // z from 9 to 11
  struct Case {
    const char* name;
    Ray ray;
    bool hit;
    float distance;
  };
  // Distance is a true length whatever the direction's length: the slanted ray meets z = 9 at x =
  // 0.45, and 9 * sqrt(1.0025) is the length of that path. From inside the box the entry face lies
  // behind the origin, so 9 - 10.5 gives -1.5 and still counts as a hit.
  for (Case c : {Case{"straight on", Ray({0, 0, 0}, Vector3::forward), true, 9},
                 {"slanted", Ray({0, 0, 0}, {0.05f, 0, 1}), true, 9 * std::sqrt(1 + 0.05f * 0.05f)},
                 {"box behind", Ray({0, 0, 0}, Vector3::back), false, 0},
                 {"passing beside", Ray({0, 5, 0}, Vector3::forward), false, 0},
                 {"parallel inside the slab", Ray({0, 0.5f, 0}, Vector3::forward), true, 9},
                 {"along a face", Ray({0, 1, 0}, Vector3::forward), true, 9},
                 {"origin inside", Ray({0, 0, 10.5f}, Vector3::forward), true, -1.5f},
                 {"zero direction inside", Ray({0, 0, 10}, Vector3::zero), true, 0}}) {
    // Starting from 123 shows that a miss writes the distance as well, setting it to 0.
    float distance = 123;
    EXPECT_EQ(box.IntersectRay(c.ray, distance), c.hit) << c.name;
    EXPECT_NEAR(distance, c.distance, 1e-5f) << c.name;
  }
}

TEST(BoundsTest, ClosestPointAndSquaredDistance) {
  Bounds box({0, 0, 0}, {2, 2, 2});
  EXPECT_EQ(box.ClosestPoint({5, 0.5f, -3}), (Vector3{1, 0.5f, -1}));
  EXPECT_EQ(box.ClosestPoint({0.5f, 0.5f, 0.5f}), (Vector3{0.5f, 0.5f, 0.5f}));
  // The point is 3 beyond the x face and 4 beyond the y face, so the squares add up to 25; inside
  // the box the result is 0.
  EXPECT_EQ(box.SqrDistance({4, 5, 0}), 9.0f + 16.0f);
  EXPECT_EQ(box.SqrDistance({0.5f, 0, 0}), 0.0f);
}

}  // namespace
}  // namespace VornEngine
