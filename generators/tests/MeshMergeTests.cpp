// Welding, the face tree's layout, the median selection, and the inside decisions of the merge.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <random>
#include <vector>

#include "generators/MeshMerge.h"
#include "generators/SortArray.h"

namespace {

using LibCSG::FaceBVH;
using LibCSG::FaceBVHEntry;
using LibCSG::MeshMerge;
using LibCSG::SortArray;
using VornEngine::Vector2;
using VornEngine::Vector3;

const std::array<Vector2, 3> kNoUVs{};

MeshMerge MakeMerge() {
  MeshMerge merge(4, 4);
  merge.vertex_snap = 1e-5f;
  return merge;
}

TEST(MeshMerge, CornersWeldByFirstArrivalWithinACellAndAcrossItsBoundaryWithinTheSnap) {
  MeshMerge merge = MakeMerge();
  merge.add_face({Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(0, 1, 0)}, kNoUVs, false, 0);
  merge.add_face({Vector3(1.000001f, 0, 0), Vector3(0, 1, 0), Vector3(1, 1, 0)}, kNoUVs, true, 1);
  ASSERT_EQ(merge.points.size(), 4u);
  EXPECT_EQ(merge.faces_b[0].points[0], 1);          // welded onto the earlier corner
  EXPECT_EQ(merge.points[1], Vector3(1, 0, 0));      // whose position wins
  EXPECT_EQ(merge.face_from_a, 1);
  EXPECT_EQ(merge.face_from_b, 1);

  // Two neighbouring floats on either side of a cell boundary are one corner: a cut computed from both sides of it
  // would otherwise leave a crack. A point in the next cell farther than the snap distance stays apart.
  float x = 0.5f;
  while (merge.snap_key({x, 0, 0}) == merge.snap_key({std::nextafter(x, 1.0f), 0, 0})) x = std::nextafter(x, 1.0f);
  MeshMerge split = MakeMerge();
  split.add_face({Vector3(x, 0, 0), Vector3(0, 1, 0), Vector3(0, 0, 1)}, kNoUVs, false, 0);
  split.add_face({Vector3(std::nextafter(x, 1.0f), 0, 0), Vector3(0, 0, 1), Vector3(0, 1, 0)}, kNoUVs, true, 0);
  EXPECT_EQ(split.points.size(), 3u);
  EXPECT_EQ(split.faces_b[0].points[0], 0);
  split.add_face({Vector3(x + 2e-5f, 0, 0), Vector3(0, 1, 0), Vector3(0, 0, 1)}, kNoUVs, false, 0);
  EXPECT_EQ(split.points.size(), 4u);
}

TEST(MeshMerge, ACornerWeldsOntoAPointOfItsCellOrWithinTheSnapInAnyCellAround) {
  // Pairs a little under and over the snap distance apart in seeded directions, so the second corner lands in
  // each of the cells around the first, near their boundaries and across their corners, at small and large
  // coordinates (where a float's step is a sizeable part of the snap).
  std::mt19937 random(5);
  std::normal_distribution<float> normal;
  std::uniform_real_distribution<float> share(0.5f, 1.5f);
  int welded = 0, apart = 0;
  for (const float spread : {0.01f, 3.0f, 400.0f}) {
    std::uniform_real_distribution<float> coordinate(-spread, spread);
    for (int i = 0; i < 2000; ++i) {
      const Vector3 first(coordinate(random), coordinate(random), coordinate(random));
      const Vector3 direction = Vector3(normal(random), normal(random), normal(random)).Normalized();
      const Vector3 second = first + direction * (1e-5f * share(random));
      MeshMerge merge = MakeMerge();
      merge.add_face({first, Vector3(1e3f, 0, 0), Vector3(0, 1e3f, 0)}, kNoUVs, false, 0);
      merge.add_face({second, Vector3(-1e3f, 0, 0), Vector3(0, -1e3f, 0)}, kNoUVs, false, 0);
      const bool expected = merge.snap_key(first) == merge.snap_key(second) ||
                            (second - first).SqrMagnitude() < merge.vertex_snap * merge.vertex_snap;
      ASSERT_EQ(merge.faces_a[1].points[0] == 0, expected)
          << first.x << ", " << first.y << ", " << first.z << " and " << second.x << ", " << second.y << ", "
          << second.z;
      (expected ? welded : apart) += 1;
    }
  }
  EXPECT_GT(welded, 1000);
  EXPECT_GT(apart, 1000);
}

TEST(MeshMerge, PointsAreScaledAfterKeyingAndWeldedFacesAreDropped) {
  MeshMerge merge = MakeMerge();
  merge.scale_a = {2, 3, 4};
  merge.add_face({Vector3(1, 1, 1), Vector3(1, 0, 0), Vector3(0, 1, 0)}, kNoUVs, false, 0);
  EXPECT_EQ(merge.points[0], Vector3(2, 3, 4));
  // Keys come from the unscaled corner, so (2, 3, 4) itself is a new point.
  merge.add_face({Vector3(2, 3, 4), Vector3(1, 0, 0), Vector3(0, 1, 0)}, kNoUVs, false, 0);
  EXPECT_EQ(merge.points.size(), 4u);

  merge.add_face({Vector3(5, 5, 5), Vector3(5, 5, 5.000001f), Vector3(6, 5, 5)}, kNoUVs, false, 0);
  EXPECT_EQ(merge.faces_a.size(), 2u);
}

TEST(MeshMerge, KeysBeyondTheIntRangeAllBecomeTheLowestInt) {
  const MeshMerge merge = MakeMerge();
  EXPECT_EQ(merge.snap_key({1e6f, 0, 0}).x, INT_MIN);
  EXPECT_EQ(merge.snap_key({-1e6f, 0, 0}).x, INT_MIN);
  EXPECT_EQ(merge.snap_key({std::nanf(""), 0, 0}).x, INT_MIN);
  EXPECT_EQ(merge.snap_key({0, 0, 0}).x, 0);  // ((0 + s) * 0.31234) / s rounded
  EXPECT_EQ(merge.snap_key({1, 0, 0}).x, 31234);
}

// A strip of n faces along x, so the tree splits them by x.
MeshMerge Strip(int n) {
  MeshMerge merge = MakeMerge();
  for (int i = 0; i < n; ++i) {
    const float x = static_cast<float>(i);
    merge.add_face({Vector3(x, 0, 0), Vector3(x + 0.5f, 1, 0), Vector3(x + 0.25f, 0, 1)}, kNoUVs, false, 0);
  }
  return merge;
}

TEST(MeshMerge, TreeHasLeavesFirstRunsOfAtMostTenAndItsRootLast) {
  const MeshMerge merge = Strip(25);
  std::vector<FaceBVH> nodes = merge.make_leaves(merge.faces_a);
  std::vector<FaceBVHEntry> entries;
  for (int i = 0; i < 25; ++i) entries.push_back({i, nodes[i]});
  std::shuffle(entries.begin(), entries.end(), std::mt19937(7));
  int depth = 0;
  const int root = merge.create_bvh(nodes, entries, 0, 25, 1, depth);
  ASSERT_EQ(nodes.size(), 28u);  // 25 leaves, then 12 | 13 and the root
  EXPECT_EQ(root, 27);
  EXPECT_EQ(depth, 3);
  for (int i = 0; i < 25; ++i) EXPECT_EQ(nodes[i].face, i);
  // The root's grandchildren are runs of 6, 6, 6 and 7 faces, split by x: each run lies wholly before the next.
  std::vector<int> runs;
  float lastMax = -1;
  for (int inner : {nodes[root].left, nodes[root].right}) {
    for (int run : {nodes[inner].left, nodes[inner].right}) {
      int count = 0;
      float runMin = 1e9f;
      float runMax = -1e9f;
      for (int leaf = run; leaf != -1; leaf = nodes[leaf].next) {
        runMin = std::min(runMin, nodes[leaf].center.x);
        runMax = std::max(runMax, nodes[leaf].center.x);
        ++count;
      }
      EXPECT_GT(runMin, lastMax);
      lastMax = runMax;
      runs.push_back(count);
    }
  }
  EXPECT_EQ(runs, (std::vector<int>{6, 6, 6, 7}));

  const MeshMerge small = Strip(10);
  std::vector<FaceBVH> smallNodes = small.make_leaves(small.faces_a);
  std::vector<FaceBVHEntry> smallEntries;
  for (int i = 0; i < 10; ++i) smallEntries.push_back({i, smallNodes[i]});
  int smallDepth = 0;
  EXPECT_EQ(small.create_bvh(smallNodes, smallEntries, 0, 10, 1, smallDepth), 0);
  EXPECT_EQ(smallDepth, 1);
  EXPECT_EQ(smallNodes[9].next, -1);
  EXPECT_EQ(smallNodes[3].next, 4);
}

TEST(MeshMerge, MedianSelectionPartitionsLikeAPlainNthElementOnSeededDataWithTies) {
  std::mt19937 random(1234);
  for (int round = 0; round < 200; ++round) {
    const int size = 1 + static_cast<int>(random() % 300);
    std::vector<FaceBVHEntry> entries(size);
    for (int i = 0; i < size; ++i) {
      entries[i].index = i;
      entries[i].node.center.y = static_cast<float>(random() % 17);  // many ties
    }
    const int nth = static_cast<int>(random() % size);
    std::vector<float> expected;
    for (const FaceBVHEntry& e : entries) expected.push_back(e.node.center.y);
    std::nth_element(expected.begin(), expected.begin() + nth, expected.end());

    SortArray(SortArray::Compare::FaceBVHCmpY).nth_element(0, size, nth, entries);
    ASSERT_EQ(entries[nth].node.center.y, expected[nth]) << "round " << round;
    for (int i = 0; i < size; ++i) {
      const float y = entries[i].node.center.y;
      ASSERT_TRUE(i < nth ? y <= entries[nth].node.center.y : i == nth || y >= entries[nth].node.center.y) << i;
    }
    std::vector<int> indexes;
    for (const FaceBVHEntry& e : entries) indexes.push_back(e.index);
    std::sort(indexes.begin(), indexes.end());
    for (int i = 0; i < size; ++i) ASSERT_EQ(indexes[i], i);
  }
}

TEST(MeshMerge, DistancesWithinTheToleranceOfOneListedAreCountedOnce) {
  std::vector<float> hitsA;
  std::vector<float> hitsB;
  MeshMerge::add_distance(hitsA, hitsB, true, 0.5f);
  MeshMerge::add_distance(hitsA, hitsB, true, 0.5000005f);
  MeshMerge::add_distance(hitsA, hitsB, false, 0.5f);
  MeshMerge::add_distance(hitsA, hitsB, true, 0.51f);
  EXPECT_EQ(hitsA.size(), 1u);
  EXPECT_EQ(hitsB.size(), 2u);
}

TEST(MeshMerge, SubtractionKeepsBInsideReversedWithItsOwnUVs) {
  // A: a large tetrahedron around the origin; B: one small triangle inside it.
  MeshMerge merge = MakeMerge();
  const Vector3 p[4] = {{-10, -10, -10}, {10, -10, -10}, {0, 10, -10}, {0, 0, 10}};
  const int tris[4][3] = {{0, 2, 1}, {0, 1, 3}, {1, 2, 3}, {2, 0, 3}};
  for (const auto& t : tris) merge.add_face({p[t[0]], p[t[1]], p[t[2]]}, kNoUVs, false, 0);
  merge.add_face({Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(0, 1, 0)},
                 {Vector2(0.1f, 0), Vector2(0.2f, 0), Vector2(0.3f, 0)}, true, 1);
  LibCSG::CSGBrush result(static_cast<VornEngine::SceneObject*>(nullptr));
  merge.do_operation(LibCSG::Operation::OPERATION_SUBTRACTION, result);
  ASSERT_EQ(result.faces.size(), 5u);
  const LibCSG::CSGBrush::Face& inner = result.faces.back();
  EXPECT_EQ(inner.submeshIndex, 1);
  EXPECT_EQ(inner.vertices[0], Vector3(1, 0, 0));
  EXPECT_EQ(inner.vertices[1], Vector3(0, 0, 0));
  EXPECT_EQ(inner.uvs[0], Vector2(0.2f, 0));
  EXPECT_EQ(inner.uvs[1], Vector2(0.1f, 0));
  EXPECT_EQ(inner.uvs[2], Vector2(0.3f, 0));
}

}  // namespace
