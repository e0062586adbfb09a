// The winding number over clusters of faces decides as the exact sum does, and the edge counts kept as faces change.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <random>
#include <vector>

#include "generators/EdgeRuns.h"
#include "generators/MeshMerge.h"
#include "generators/WindingSum.h"
#include "generators/tests/CsgTestMeshes.h"
#include "testing/EngineTest.h"

namespace {

using LibCSG::EdgeRuns;
using LibCSG::FaceBVH;
using LibCSG::FaceBVHEntry;
using LibCSG::MeshMerge;
using LibCSG::WindingSum;
using VornEngine::Vector3;

class WindingSumTest : public Tavrin::Testing::EngineTest {
 protected:
  // The mesh's triangles but the first skip_first welded into one brush, its face tree built as the merge builds
  // it; flip turns them all inside out.
  static WindingSum Brush(const VornEngine::Mesh& mesh, bool flip = false, int skip_first = 0) {
    MeshMerge merge(0, 0);
    merge.vertex_snap = 1e-5f;
    const std::vector<Vector3> vertices = mesh.Vertices();
    const std::vector<int> indexes = mesh.Triangles();
    for (std::size_t i = static_cast<std::size_t>(skip_first) * 3; i + 2 < indexes.size(); i += 3) {
      std::array<Vector3, 3> corners{vertices[indexes[i]], vertices[indexes[i + 1]], vertices[indexes[i + 2]]};
      if (flip) std::swap(corners[1], corners[2]);
      merge.add_face(corners, {}, false, 0);
    }
    std::vector<FaceBVH> nodes = merge.make_leaves(merge.faces_a);
    std::vector<FaceBVHEntry> entries(nodes.size());
    for (std::size_t i = 0; i < entries.size(); ++i) entries[i] = {static_cast<int>(i), nodes[i]};
    int depth = 0;
    const int root = merge.create_bvh(nodes, entries, 0, static_cast<int>(entries.size()), 1, depth);
    std::vector<std::array<Vector3, 3>> triangles;
    for (const MeshMerge::Face& face : merge.faces_a)
      triangles.push_back({merge.points[face.points[0]], merge.points[face.points[1]], merge.points[face.points[2]]});
    return WindingSum(std::move(triangles), nodes, root);
  }

  // Points along seeded directions at each distance from the origin, and the brush's own corners; returns how
  // many the exact sum put inside.
  static int ExpectSameDecisions(const WindingSum& brush, const VornEngine::Mesh& mesh,
                                 const std::vector<float>& distances) {
    std::vector<Vector3> points = mesh.Vertices();
    // Along the axis through the poles, where an open sphere's hole winds the sum near half way.
    for (int k = -40; k <= 40; ++k) points.push_back({0.0f, 0.99f + 0.0005f * static_cast<float>(k), 0.0f});
    std::mt19937 random(11);
    std::normal_distribution<float> normal;
    for (int i = 0; i < 60; ++i) {
      const Vector3 direction = Vector3(normal(random), normal(random), normal(random)).Normalized();
      for (const float distance : distances) points.push_back(direction * distance);
    }
    int inside = 0;
    for (const Vector3& point : points) {
      const bool exact = brush.inside_exactly(point);
      EXPECT_EQ(brush.inside(point), exact) << point.x << ", " << point.y << ", " << point.z;
      inside += exact ? 1 : 0;
    }
    return inside;
  }
};

TEST_F(WindingSumTest, DecidesAsTheExactSumAroundClosedFlippedAndOpenBrushes) {
  // Both sides of the surface from far off to a hair away, on it, and inside.
  const std::vector<float> distances{0.0f, 0.3f, 0.9f, 0.999f, 0.99999f, 1.0f, 1.00001f, 1.001f, 1.1f, 3.0f, 40.0f};
  const VornEngine::Mesh* sphere = Tavrin::Testing::MakeSphereMesh(48);
  struct Case {
    const char* name;
    bool flip;
    int skip_first;  // the top two bands left out: an open brush winds near half way around points by its hole
  };
  for (const Case& c : {Case{"closed", false, 0}, Case{"flipped", true, 0}, Case{"open", false, 48 + 96}}) {
    SCOPED_TRACE(c.name);
    const int inside = ExpectSameDecisions(Brush(*sphere, c.flip, c.skip_first), *sphere, distances);
    // The closed sphere holds the points at 0 (all 60 at the centre), 0.3 and 0.9 at least (its faces lie up to 2e-3
    // within the unit sphere).
    if (c.skip_first == 0) {
      EXPECT_GE(inside, 3 * 60);
    }
  }
}

TEST_F(WindingSumTest, SmallAndEmptyBrushes) {
  // A cube's 12 faces under one inner node, a single face as the tree's only leaf, and no faces at all.
  const VornEngine::Mesh* cube = Tavrin::Testing::MakeCubeMesh();
  EXPECT_GE(ExpectSameDecisions(Brush(*cube), *cube, {0.0f, 0.2f, 0.5f, 0.7f, 2.0f}), 2 * 60);
  const VornEngine::Mesh* one = Tavrin::Testing::MakeCubeMesh();
  EXPECT_EQ(ExpectSameDecisions(Brush(*one, false, 11), *one, {0.0f, 1.0f}), 0);
  const WindingSum empty(std::vector<std::array<Vector3, 3>>{}, std::vector<FaceBVH>{}, -1);
  EXPECT_FALSE(empty.inside(Vector3(0, 0, 0)));
}

TEST(EdgeRuns, CountsEachWayAndKeepsThemAsFacesChangeAndTheTableGrows) {
  EdgeRuns runs(1);
  runs.add(3, 7);
  runs.add(3, 7);
  runs.add(7, 3);
  runs.add(9, 2);
  struct Expected {
    int from, to, excess;
    bool crowded;
  };
  for (const Expected& e : {Expected{3, 7, 1, true}, Expected{7, 3, -1, true}, Expected{9, 2, 1, false},
                            Expected{2, 9, -1, false}, Expected{1, 2, 0, false}}) {
    EXPECT_EQ(runs.excess(e.from, e.to), e.excess) << e.from << " -> " << e.to;
    EXPECT_EQ(runs.loose(e.from, e.to), e.excess > 0) << e.from << " -> " << e.to;
    EXPECT_EQ(runs.crowded(e.from, e.to), e.crowded) << e.from << " -> " << e.to;
  }
  runs.remove(3, 7);
  EXPECT_FALSE(runs.loose(3, 7));
  EXPECT_FALSE(runs.crowded(3, 7));
  // Far past the room it was made with, every edge keeps its counts.
  for (int i = 0; i < 5000; ++i) runs.add(i, i + 1);
  for (int i = 0; i < 5000; i += 97) EXPECT_EQ(runs.excess(i + 1, i), -1) << i;
  EXPECT_EQ(runs.excess(9, 2), 1);
  int edges = 0, uneven = 0;
  runs.for_each([&](int low, int high, int forward, int backward) {
    EXPECT_LT(low, high);
    ++edges;
    uneven += forward != backward ? 1 : 0;
  });
  EXPECT_EQ(edges, 5002);  // (2, 9) and (3, 7) besides the chain
  EXPECT_EQ(uneven, 5001);  // (3, 7) is run once each way now
}

}  // namespace
