// Face building in the plane: point and segment insertion, the fans after merge_faces, and the split budget.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "generators/Build2DFaces.h"
#include "generators/CSGBrush.h"

namespace {

using LibCSG::Build2DFaces;
using LibCSG::CSGBrush;
using VornEngine::Vector2;
using VornEngine::Vector3;

// A right triangle in the z = 0 plane; its 2D frame is whatever the builder makes of it.
Build2DFaces MakeFace() {
  return Build2DFaces({Vector3(0, 0, 0), Vector3(4, 0, 0), Vector3(0, 4, 0)},
                      {Vector2(0, 0), Vector2(1, 0), Vector2(0, 1)}, 2);
}

Vector2 In2D(const Build2DFaces& faces, const Vector3& p) {
  const Vector3 q = faces.to_2D.xform(p);
  return {q.x, q.y};
}

float TotalArea(const Build2DFaces& faces) {
  float area = 0;
  for (const LibCSG::Face2D& f : faces.faces) {
    const Vector2 a = faces.vertices[f.vertex_idxz[0]].point;
    const Vector2 b = faces.vertices[f.vertex_idxz[1]].point;
    const Vector2 c = faces.vertices[f.vertex_idxz[2]].point;
    area += ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2.0f;
  }
  return area;
}

TEST(Build2DFacesTest, StartsCounterClockwiseWithTheFaceUVsAndSubmesh) {
  const Build2DFaces faces = MakeFace();
  ASSERT_EQ(faces.faces.size(), 1u);
  EXPECT_EQ(faces.faces[0].submeshIndex, 2);
  EXPECT_FALSE(CSGBrush::is_triangle_degenerate(
      {faces.vertices[0].point, faces.vertices[1].point, faces.vertices[2].point}, Build2DFaces::vertex_tolerance));
  EXPECT_NEAR(TotalArea(faces), 8.0f, 1e-5f);
  EXPECT_EQ(faces.vertices[1].uv, Vector2(1, 0));
}

TEST(Build2DFacesTest, PointsInsideOnAnEdgeAtACornerAndOutside) {
  Build2DFaces faces = MakeFace();
  // Outside: unchanged.
  EXPECT_EQ(faces.insert_point(In2D(faces, {5, 5, 0})), -1);
  EXPECT_EQ(faces.faces.size(), 1u);
  // At a corner (within the tolerance): the corner is reused.
  EXPECT_EQ(faces.insert_point(In2D(faces, {4, 0, 0})), 1);
  // Inside: three faces around the new vertex, with the interpolated UV.
  const int inside = faces.insert_point(In2D(faces, {1, 1, 0}));
  EXPECT_EQ(inside, 3);
  EXPECT_EQ(faces.faces.size(), 3u);
  EXPECT_NEAR(faces.vertices[inside].uv.x, 0.25f, 1e-6f);
  EXPECT_NEAR(faces.vertices[inside].uv.y, 0.25f, 1e-6f);
  // On the edge from (1, 1) to (0, 0) that two faces share: both split, one vertex made.
  const std::size_t before = faces.vertices.size();
  const int onEdge = faces.insert_point(In2D(faces, {0.5f, 0.5f, 0}));
  EXPECT_EQ(faces.vertices.size(), before + 1);
  EXPECT_EQ(faces.faces.size(), 5u);
  int using_it = 0;
  for (const LibCSG::Face2D& f : faces.faces) using_it += std::count(f.vertex_idxz.begin(), f.vertex_idxz.end(), onEdge);
  EXPECT_EQ(using_it, 4);
  EXPECT_NEAR(TotalArea(faces), 8.0f, 1e-5f);
}

TEST(Build2DFacesTest, ASegmentAlongAnEdgeAddsNoVertexAndACrossingFaceLeavesFansFromTheSegmentEnds) {
  Build2DFaces along = MakeFace();
  along.insert({Vector3(1, 0, -1), Vector3(3, 0, -1), Vector3(2, 0, 1)});  // meets the plane on the edge y = 0
  // The two crossing points lie on the edge: they split it, but the segment between them adds nothing more.
  EXPECT_EQ(along.vertices.size(), 5u);
  EXPECT_NEAR(TotalArea(along), 8.0f, 1e-5f);

  // A face crossing the whole triangle along x = 1: the cut runs from edge to edge through inner faces.
  Build2DFaces cut = MakeFace();
  cut.insert_point(In2D(cut, {0.5f, 0.5f, 0}));
  cut.insert_point(In2D(cut, {2, 1, 0}));
  cut.insert({Vector3(1, -5, -1), Vector3(1, 9, -1), Vector3(1, 2, 1)});
  EXPECT_NEAR(TotalArea(cut), 8.0f, 1e-5f);
  // No face straddles the cut line.
  for (const LibCSG::Face2D& f : cut.faces) {
    bool left = false;
    bool right = false;
    for (int c = 0; c < 3; ++c) {
      const Vector3 p = cut.to_3D.xform({cut.vertices[f.vertex_idxz[c]].point.x,
                                         cut.vertices[f.vertex_idxz[c]].point.y, 0});
      left = left || p.x < 1 - 1e-4f;
      right = right || p.x > 1 + 1e-4f;
    }
    EXPECT_FALSE(left && right);
  }
  // After merge_faces only the segment's ends remain as corners on it.
  std::set<int> onCut;
  for (const LibCSG::Face2D& f : cut.faces) {
    for (int v : f.vertex_idxz) {
      const Vector3 p = cut.to_3D.xform({cut.vertices[v].point.x, cut.vertices[v].point.y, 0});
      if (std::fabs(p.x - 1) < 1e-4f) onCut.insert(v);
    }
  }
  EXPECT_EQ(onCut.size(), 2u);
}

TEST(Build2DFacesTest, ACrossingTouchingThePlaneInOneVertexInsertsOnePoint) {
  Build2DFaces faces = MakeFace();
  faces.insert({Vector3(1, 1, 0), Vector3(2, 2, 3), Vector3(1, 2, 3)});
  EXPECT_EQ(faces.vertices.size(), 4u);
  EXPECT_EQ(faces.faces.size(), 3u);
}

TEST(Build2DFacesTest, ACutBeyondItsSplitBudgetThrows) {
  Build2DFaces faces = MakeFace();
  faces.split_budget_base = 1;
  faces.split_budget_per_face = 0;
  EXPECT_THROW(faces.insert({Vector3(1, -5, -1), Vector3(1, 9, -1), Vector3(1, 2, 1)}), LibCSG::SplitBudgetExceeded);
  // With the usual budget the same cut goes through.
  Build2DFaces usual = MakeFace();
  EXPECT_NO_THROW(usual.insert({Vector3(1, -5, -1), Vector3(1, 9, -1), Vector3(1, 2, 1)}));
}

}  // namespace
