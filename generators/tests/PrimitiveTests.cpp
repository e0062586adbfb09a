// The boolean library's boxes, planes, frames and static tests, each on both sides of its tolerance.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "generators/AABB.h"
#include "generators/Build2DFaces.h"
#include "generators/CSGBrush.h"
#include "generators/PlaneCSG.h"
#include "generators/Transform_to_2DFace.h"
#include "platform/engine/Exceptions.h"

namespace {

using LibCSG::AABB;
using LibCSG::Build2DFaces;
using LibCSG::CSGBrush;
using VornEngine::Vector2;
using VornEngine::Vector3;

TEST(CsgPrimitives, BoxesTouchingIntersectWithAFlatOverlapAndBoxesApartGiveTheZeroBox) {
  const AABB unit({0, 0, 0}, {1, 1, 1});
  const AABB touching({1, 0, 0}, {1, 1, 1});
  const AABB apart({1.0001f, 0.5f, 0.5f}, {1, 1, 1});
  EXPECT_TRUE(unit.intersects_inclusive(touching));
  const AABB flat = unit.intersection(touching);
  EXPECT_EQ(flat.positionx, 1.0f);
  EXPECT_EQ(flat.sizex, 0.0f);
  EXPECT_EQ(flat.sizey, 1.0f);

  EXPECT_FALSE(unit.intersects_inclusive(apart));
  const AABB none = unit.intersection(apart);
  EXPECT_EQ(none.get_position(), Vector3());
  EXPECT_EQ(none.get_size(), Vector3());
}

TEST(CsgPrimitives, BoxGrowMergeExpandAndLongestAxis) {
  AABB box({0, 0, 0}, {0, 0, 0});
  box.expand_to({2, -1, 0.5f});
  EXPECT_EQ(box.get_position(), Vector3(0, -1, 0));
  EXPECT_EQ(box.get_size(), Vector3(2, 1, 0.5f));
  EXPECT_EQ(box.get_longest_axis_index(), 0);
  box.merge_with(AABB({0, 0, 0}, {1, 3, 0}));
  EXPECT_EQ(box.get_longest_axis_index(), 1);
  box.grow_by(0.5f);
  EXPECT_EQ(box.get_position(), Vector3(-0.5f, -1.5f, -0.5f));
  EXPECT_EQ(box.get_size(), Vector3(3, 5, 1.5f));
  // Ties keep x over y and x or y over z.
  EXPECT_EQ(AABB({0, 0, 0}, {1, 1, 1}).get_longest_axis_index(), 0);
  EXPECT_EQ(AABB({0, 0, 0}, {0, 1, 1}).get_longest_axis_index(), 1);
}

TEST(CsgPrimitives, RayAgainstBoxIgnoresAZeroDirectionAxisInsideItsSlab) {
  const AABB box({0, 0, 0}, {1, 1, 1});
  struct Case {
    Vector3 from;
    Vector3 dir;
    bool hits;
  };
  const Case cases[] = {
      {{0.5f, 0.5f, -1}, {0, 0, 1}, true},     // straight through, zero x and y inside their slabs
      {{1.5f, 0.5f, -1}, {0, 0, 1}, false},    // zero x outside its slab
      {{1.0f, 0.5f, -1}, {0, 0, 1}, true},     // on the slab's end counts as inside
      {{0.5f, 0.5f, 2}, {0, 0, 1}, false},     // box behind the ray
      {{0.5f, 0.5f, 0.5f}, {0, 0, 1}, true},   // starting inside
      {{-1, -1, 0.5f}, {1, 1, 0}, true},       // diagonal
      {{-1, 0.5f, 0.5f}, {1, 10, 0}, false},   // leaves the y slab before reaching x
  };
  for (const Case& c : cases) EXPECT_EQ(box.intersects_ray(c.from, c.dir), c.hits) << c.from << " " << c.dir;
}

TEST(CsgPrimitives, RayAgainstTriangleMissesAtItsOriginAndHitsAGrazedEdgeWithinTheTolerance) {
  const std::array<Vector3, 3> tri{Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(0, 1, 0)};
  Vector3 hit;
  EXPECT_TRUE(CSGBrush::ray_intersects_triangle({0.25f, 0.25f, -1}, {0, 0, 1}, tri, 1e-6f, hit));
  EXPECT_EQ(hit, Vector3(0.25f, 0.25f, 0));
  // A ray starting on the triangle does not hit it.
  EXPECT_FALSE(CSGBrush::ray_intersects_triangle({0.25f, 0.25f, 0}, {0, 0, 1}, tri, 1e-6f, hit));
  // Along the hypotenuse: u + v = 1 exactly, inside the tolerance.
  EXPECT_TRUE(CSGBrush::ray_intersects_triangle({0.5f, 0.5f, -1}, {0, 0, 1}, tri, 1e-6f, hit));
  EXPECT_FALSE(CSGBrush::ray_intersects_triangle({0.5f, 0.5001f, -1}, {0, 0, 1}, tri, 1e-6f, hit));
  EXPECT_FALSE(CSGBrush::ray_intersects_triangle({-0.0001f, 0.5f, -1}, {0, 0, 1}, tri, 1e-6f, hit));
  // Parallel to the plane.
  EXPECT_FALSE(CSGBrush::ray_intersects_triangle({0.25f, 0.25f, -1}, {1, 0, 0}, tri, 1e-6f, hit));
  // A zero direction never hits.
  EXPECT_FALSE(CSGBrush::ray_intersects_triangle({0.25f, 0.25f, -1}, {0, 0, 0}, tri, 1e-6f, hit));
  // A triangle half a millimetre across (a sliver of a cut) is hit like a big one; nearly parallel it is not.
  const std::array<Vector3, 3> small{Vector3(0, 0, 0), Vector3(0.0005f, 0, 0), Vector3(0, 0.0005f, 0)};
  EXPECT_TRUE(CSGBrush::ray_intersects_triangle({0.0001f, 0.0001f, -1}, {0, 0, 1}, small, 1e-6f, hit));
  EXPECT_FALSE(CSGBrush::ray_intersects_triangle({0.0001f, 0.0001f, -1}, Vector3(1, 0, 1e-7f).Normalized(), small,
                                                 1e-6f, hit));
}

TEST(CsgPrimitives, PointInTriangleIn3DShiftsPlanesThroughTheOriginAndCountsEdgesInside) {
  // The plane z = 0 passes through the origin: the test shifts until the determinant is usable.
  const std::array<Vector3, 3> tri{Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(0, 1, 0)};
  EXPECT_TRUE(CSGBrush::is_point_in_triangle({0.25f, 0.25f, 0}, tri));
  EXPECT_TRUE(CSGBrush::is_point_in_triangle({0.5f, 0, 0}, tri));
  EXPECT_FALSE(CSGBrush::is_point_in_triangle({0.75f, 0.75f, 0}, tri));
  EXPECT_FALSE(CSGBrush::is_point_in_triangle({0.25f, 0.25f, 0.01f}, tri));
  const std::array<Vector3, 3> away{Vector3(0, 0, 2), Vector3(1, 0, 2), Vector3(0, 1, 2)};
  EXPECT_TRUE(CSGBrush::is_point_in_triangle({0.25f, 0.25f, 2}, away));
}

TEST(CsgPrimitives, TwoDimensionalTestsOnBothSidesOfTheirTolerances) {
  // A segment shorter than the square root of the tolerance is parallel to anything.
  EXPECT_TRUE(CSGBrush::are_segments_parallel({Vector2(0, 0), Vector2(0, 5e-6f)}, {Vector2(0, 0), Vector2(1, 0)},
                                              1e-10f));
  EXPECT_FALSE(CSGBrush::are_segments_parallel({Vector2(0, 0), Vector2(0, 1e-3f)}, {Vector2(0, 0), Vector2(1, 0)},
                                               1e-10f));
  EXPECT_TRUE(CSGBrush::are_segments_parallel({Vector2(0, 0), Vector2(2, 0)}, {Vector2(5, 1), Vector2(6, 1)}, 1e-10f));
  // Unit segments a ten-thousandth of a radian apart: the shorter one's end strays 1e-4 from the other's line.
  EXPECT_FALSE(CSGBrush::are_segments_parallel({Vector2(0.7f, 0.7f), Vector2(-0.0002f, 0.0002f)},
                                               {Vector2(0.7f, 0.7f), Vector2(0, 0.0003f)}, 1e-10f));

  EXPECT_TRUE(CSGBrush::is_triangle_degenerate({Vector2(0, 0), Vector2(0, 1), Vector2(1, 0)}, 1e-10f));  // clockwise
  EXPECT_FALSE(CSGBrush::is_triangle_degenerate({Vector2(0, 0), Vector2(1, 0), Vector2(0, 1)}, 1e-10f));
  // A piece of a cut a few ten-thousandths wide, a unit from the face's origin: twice its area is 7e-9, which the
  // products of its coordinates, each a unit in size, cannot resolve.
  EXPECT_FALSE(CSGBrush::is_triangle_degenerate(
      {Vector2(-0.69209826f, 0.88129002f), Vector2(-0.69193852f, 0.88128173f), Vector2(-0.69215953f, 0.88133842f)},
      1e-10f));
  EXPECT_TRUE(CSGBrush::is_triangle_degenerate(
      {Vector2(-0.69209826f, 0.88129002f), Vector2(-0.69215953f, 0.88133842f), Vector2(-0.69193852f, 0.88128173f)},
      1e-10f));

  // UVs never extrapolate beyond the segment's end.
  const Vector2 beyond = CSGBrush::interpolate_segment_uv({Vector2(0, 0), Vector2(1, 0)},
                                                          {Vector2(0, 0), Vector2(1, 1)}, {3, 0});
  EXPECT_EQ(beyond, Vector2(1, 1));
  EXPECT_EQ(CSGBrush::interpolate_segment_uv({Vector2(0, 0), Vector2(1, 0)}, {Vector2(0, 0), Vector2(1, 1)},
                                             {0.5f, 0}),
            Vector2(0.5f, 0.5f));
  EXPECT_EQ(CSGBrush::interpolate_triangle_uv({Vector2(0, 0), Vector2(1, 0), Vector2(0, 1)},
                                              {Vector2(0, 0), Vector2(1, 0), Vector2(0, 1)}, {0.25f, 0.5f}),
            Vector2(0.25f, 0.5f));

  EXPECT_EQ(Build2DFaces::get_closest_point_to_segment({5, 5}, {Vector2(1, 1), Vector2(1, 1.000001f)}),
            Vector2(1, 1.000001f));
  EXPECT_EQ(Build2DFaces::get_closest_point_to_segment({5, 5}, {Vector2(1, 1), Vector2(1 + 1e-11f, 1)}),
            Vector2(1, 1));
  EXPECT_EQ(Build2DFaces::get_closest_point_to_segment({0.5f, 3}, {Vector2(0, 0), Vector2(1, 0)}), Vector2(0.5f, 0));

  Vector2 crossing;
  EXPECT_TRUE(Build2DFaces::segment_intersects_segment({0, 0}, {2, 0}, {1, -1}, {1, 1}, crossing));
  EXPECT_EQ(crossing, Vector2(1, 0));
  EXPECT_FALSE(Build2DFaces::segment_intersects_segment({0, 0}, {2, 0}, {3, -1}, {3, 1}, crossing));
  EXPECT_FALSE(Build2DFaces::segment_intersects_segment({0, 0}, {2, 0}, {0, 1}, {2, 1}, crossing));  // parallel

  EXPECT_TRUE(Build2DFaces::is_point_in_triangle({0.25f, 0.25f}, {0, 0}, {1, 0}, {0, 1}));
  EXPECT_FALSE(Build2DFaces::is_point_in_triangle({0.5f, 0}, {0, 0}, {1, 0}, {0, 1}));  // on an edge
}

TEST(CsgPrimitives, PlaneThroughThreePointsAndItsSegmentCrossing) {
  const LibCSG::PlaneCSG plane({0, 0, 1}, {1, 0, 1}, {0, 1, 1});
  EXPECT_EQ(plane.normal, Vector3(0, 0, -1));
  EXPECT_EQ(plane.d, -1.0f);
  EXPECT_TRUE(plane.has_point({5, 5, 1}, 0));
  EXPECT_FALSE(plane.is_point_over({0, 0, 2}));
  Vector3 crossing;
  EXPECT_TRUE(Build2DFaces::plane_intersects_segment(plane, {0, 0, 0}, {0, 0, 4}, crossing));
  EXPECT_EQ(crossing, Vector3(0, 0, 1));
  EXPECT_FALSE(Build2DFaces::plane_intersects_segment(plane, {0, 0, 2}, {0, 0, 4}, crossing));
  EXPECT_FALSE(Build2DFaces::plane_intersects_segment(plane, {0, 0, 0}, {1, 0, 0}, crossing));

  const LibCSG::PlaneCSG collinear({0, 0, 0}, {1, 0, 0}, {2, 0, 0});
  EXPECT_FALSE(std::isfinite(collinear.normal.x));
}

TEST(CsgPrimitives, FrameInvertsByCofactorsAndRefusesABadColumn) {
  LibCSG::Transform_to_2DFace frame;
  frame.Set_basis(0, -2, 0, 1, 0, 0, 0, 0, 4);
  frame.Set_position({1, 2, 3});
  const LibCSG::Transform_to_2DFace inverse = frame.affine_inverse();
  const Vector3 p(0.5f, -3, 7);
  EXPECT_EQ(inverse.xform(frame.xform(p)), p);
  EXPECT_EQ(frame.basis_get_column(1), Vector3(-2, 0, 0));
  frame.basis_set_column(2, {9, 8, 7});
  EXPECT_EQ(frame.Basisl1, Vector3(0, -2, 9));
  EXPECT_THROW(frame.basis_get_column(3), VornEngine::ArgumentOutOfRangeException);
  EXPECT_THROW(frame.basis_set_column(-1, {}), VornEngine::ArgumentOutOfRangeException);
  EXPECT_THROW(LibCSG::Transform_to_2DFace::cofac(frame.Basisl1, 0, frame.Basisl2, 3),
               VornEngine::ArgumentOutOfRangeException);
  EXPECT_EQ(LibCSG::Transform_to_2DFace::cofac({1, 2, 3}, 0, {4, 5, 6}, 1), 1.0f * 5 - 2.0f * 4);

  LibCSG::Transform_to_2DFace singular;
  singular.Set_basis(1, 0, 0, 1, 0, 0, 0, 0, 1);
  singular.Basis_invert();
  EXPECT_FALSE(std::isfinite(singular.Basisl1.x));
}

}  // namespace
