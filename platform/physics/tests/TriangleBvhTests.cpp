// The hierarchy must find exactly what testing every triangle finds.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "platform/physics/TriangleBvh.h"

namespace {

using VornEngine::TriangleBvh;
using VornEngine::Vector3;

// Exhaustive search: one single-triangle hierarchy per triangle, so the triangle test is the same and only the
// hierarchy's pruning and ordering are under test.
struct BruteForce {
  std::vector<TriangleBvh> singles;

  explicit BruteForce(const std::vector<TriangleBvh::Triangle>& triangles) {
    for (const TriangleBvh::Triangle& t : triangles) singles.emplace_back(std::vector{t});
  }
  bool Raycast(const Vector3& origin, const Vector3& direction, float max, bool backFaces,
               TriangleBvh::Hit& best) const {
    bool found = false;
    for (const TriangleBvh& single : singles) {
      TriangleBvh::Hit hit;
      if (!single.Raycast(origin, direction, max, backFaces, hit)) continue;
      if (!found || hit.distance < best.distance) best = hit;
      found = true;
    }
    return found;
  }
};

Vector3 RandomPoint(std::mt19937& random, float extent) {
  std::uniform_real_distribution<float> coordinate(-extent, extent);
  return {coordinate(random), coordinate(random), coordinate(random)};
}

enum class MeshKind { Soup, BumpyGrid, Mix, LargeSoup };

// A soup of small triangles, a bumpy grid surface, a mix with duplicates, slivers and non-finite corners, and a soup
// large enough that the tree is several levels deep and rays queue many boxes.
std::vector<TriangleBvh::Triangle> MakeMesh(MeshKind kind, std::mt19937& random) {
  std::vector<TriangleBvh::Triangle> triangles;
  const float nan = std::numeric_limits<float>::quiet_NaN();
  auto add = [&](const Vector3& a, const Vector3& b, const Vector3& c) {
    triangles.push_back({a, b, c, static_cast<int>(triangles.size())});
  };
  if (kind == MeshKind::BumpyGrid) {
    std::uniform_real_distribution<float> bump(-0.3f, 0.3f);
    const int n = 30;
    std::vector<Vector3> grid;
    for (int i = 0; i <= n; ++i) {
      for (int j = 0; j <= n; ++j) grid.push_back({i - n / 2.0f, bump(random), j - n / 2.0f});
    }
    for (int i = 0; i < n; ++i) {
      for (int j = 0; j < n; ++j) {
        int k = i * (n + 1) + j;
        add(grid[k], grid[k + 1], grid[k + n + 2]);
        add(grid[k], grid[k + n + 2], grid[k + n + 1]);
      }
    }
    return triangles;
  }
  const int count = kind == MeshKind::LargeSoup ? 20000 : 1500;
  const float size = kind == MeshKind::LargeSoup ? 0.3f : 1.0f;
  for (int i = 0; i < count; ++i) {
    Vector3 centre = RandomPoint(random, 10);
    add(centre + RandomPoint(random, size), centre + RandomPoint(random, size), centre + RandomPoint(random, size));
    if (kind != MeshKind::Mix) continue;
    if (i % 7 == 0) add(triangles.back().a, triangles.back().b, triangles.back().c);        // twin
    if (i % 11 == 0) add(centre, centre + Vector3{1, 0, 0}, centre + Vector3{2, 0, 0});    // sliver
    if (i % 13 == 0) add(centre, {nan, 0, 0}, centre + Vector3{0, 1, 0});                  // not finite
  }
  return triangles;
}

enum class RayKind {
  Random,       // from anywhere around the mesh toward a point inside it
  AxisAligned,  // along one axis, so two components of the direction are zero
};

struct BruteForceCase {
  const char* name;
  MeshKind mesh;
  RayKind rays;
  int minimumHits;  // of 600 rays: they must mostly exercise hits, not misses
};

void PrintTo(const BruteForceCase& test, std::ostream* out) { *out << test.name; }

class TriangleBvhBruteForceTest : public testing::TestWithParam<BruteForceCase> {};

TEST_P(TriangleBvhBruteForceTest, FindsWhatTestingEveryTriangleFinds) {
  const BruteForceCase& test = GetParam();
  std::mt19937 random(20240611);
  std::vector<TriangleBvh::Triangle> triangles = MakeMesh(test.mesh, random);
  TriangleBvh bvh(triangles);
  BruteForce brute(triangles);
  int hits = 0;
  for (int i = 0; i < 600; ++i) {
    Vector3 origin = RandomPoint(random, 20);
    Vector3 direction = (RandomPoint(random, 8) - origin).Normalized();
    if (test.rays == RayKind::AxisAligned) {
      origin = RandomPoint(random, 9);
      const float sign = i % 2 == 0 ? 1.0f : -1.0f;
      direction = i / 2 % 3 == 0 ? Vector3{sign, 0, 0} : (i / 2 % 3 == 1 ? Vector3{0, sign, 0} : Vector3{0, 0, sign});
      origin = origin - direction * 15.0f;  // from outside the mesh's box along that axis
    }
    bool backFaces = i % 2 == 1;
    float max = i % 5 == 0 ? 15.0f : std::numeric_limits<float>::infinity();
    TriangleBvh::Hit fast{}, slow{};
    bool found = bvh.Raycast(origin, direction, max, backFaces, fast);
    ASSERT_EQ(found, brute.Raycast(origin, direction, max, backFaces, slow)) << "ray " << i;
    if (!found) continue;
    ++hits;
    EXPECT_EQ(fast.distance, slow.distance) << "ray " << i;
    // Coincident twins are equally near; the lower id wins in both.
    EXPECT_EQ(fast.id, slow.id) << "ray " << i;
    EXPECT_EQ(fast.u, slow.u) << "ray " << i;
    EXPECT_EQ(fast.v, slow.v) << "ray " << i;
    EXPECT_EQ(fast.backFace, slow.backFace) << "ray " << i;
  }
  EXPECT_GE(hits, test.minimumHits);
}

INSTANTIATE_TEST_SUITE_P(
    Meshes, TriangleBvhBruteForceTest,
    testing::Values(BruteForceCase{"SoupRandomRays", MeshKind::Soup, RayKind::Random, 100},
                    BruteForceCase{"BumpyGridRandomRays", MeshKind::BumpyGrid, RayKind::Random, 100},
                    BruteForceCase{"TwinsSliversAndNaNsRandomRays", MeshKind::Mix, RayKind::Random, 100},
                    BruteForceCase{"LargeSoupRandomRays", MeshKind::LargeSoup, RayKind::Random, 100},
                    BruteForceCase{"SoupAxisAlignedRays", MeshKind::Soup, RayKind::AxisAligned, 100},
                    BruteForceCase{"BumpyGridAxisAlignedRays", MeshKind::BumpyGrid, RayKind::AxisAligned, 50},
                    BruteForceCase{"LargeSoupAxisAlignedRays", MeshKind::LargeSoup, RayKind::AxisAligned, 100}),
    [](const testing::TestParamInfo<BruteForceCase>& info) { return std::string(info.param.name); });

// A tree refitted after moves (small nudges and long jumps across the mesh, round after round) casts exactly as a
// tree built afresh on the moved triangles.
// The same bounds, the same hits to the bit on random rays (answers how many hit) and the same box query.
int ExpectSameAnswers(const TriangleBvh& tree, const TriangleBvh& fresh, std::mt19937& random) {
  EXPECT_EQ(tree.Empty(), fresh.Empty());
  EXPECT_EQ(tree.TriangleCount(), fresh.TriangleCount());
  EXPECT_EQ(tree.LocalBounds().Min(), fresh.LocalBounds().Min());
  EXPECT_EQ(tree.LocalBounds().Max(), fresh.LocalBounds().Max());
  int hits = 0;
  for (int i = 0; i < 300; ++i) {
    const Vector3 origin = RandomPoint(random, 20);
    const Vector3 direction = (RandomPoint(random, 8) - origin).Normalized();
    TriangleBvh::Hit a{}, b{};
    const bool found = tree.Raycast(origin, direction, std::numeric_limits<float>::infinity(), i % 2, a);
    EXPECT_EQ(found, fresh.Raycast(origin, direction, std::numeric_limits<float>::infinity(), i % 2, b))
        << "ray " << i;
    if (!found) continue;
    ++hits;
    EXPECT_EQ(a.id, b.id);
    EXPECT_EQ(a.distance, b.distance);
    EXPECT_EQ(a.u, b.u);
    EXPECT_EQ(a.v, b.v);
  }
  std::vector<int> inBox, inFreshBox;
  const VornEngine::Bounds box({0, 0, 0}, {6, 6, 6});
  tree.Overlapping(box, inBox);
  fresh.Overlapping(box, inFreshBox);
  std::sort(inBox.begin(), inBox.end());
  std::sort(inFreshBox.begin(), inFreshBox.end());
  EXPECT_EQ(inBox, inFreshBox);
  return hits;
}

// Moves some of the triangles, as a drag does, and answers their ids.
std::vector<int> MoveSome(std::vector<TriangleBvh::Triangle>& triangles, std::mt19937& random) {
  std::vector<int> ids;
  if (triangles.empty()) return ids;
  std::uniform_int_distribution<int> pick(0, static_cast<int>(triangles.size()) - 1);
  for (int k = 0; k < 40; ++k) {
    TriangleBvh::Triangle& t = triangles[static_cast<std::size_t>(pick(random))];
    const Vector3 offset = k % 4 == 0 ? RandomPoint(random, 8) : RandomPoint(random, 0.2f);
    t.a += offset;
    t.b += offset;
    t.c += offset * 0.5f;
    ids.push_back(t.id);
  }
  return ids;
}

TEST(TriangleBvhTest, ARefittedTreeCastsAsAFreshBuild) {
  for (MeshKind kind : {MeshKind::BumpyGrid, MeshKind::LargeSoup}) {
    std::mt19937 random(77);
    std::vector<TriangleBvh::Triangle> triangles = MakeMesh(kind, random);
    TriangleBvh refitted(triangles);
    for (int round = 0; round < 4; ++round) {
      SCOPED_TRACE(round);
      const std::vector<int> ids = MoveSome(triangles, random);
      const bool kept = refitted.Refit(ids, [&](int id) { return triangles[static_cast<std::size_t>(id)]; });
      if (!kept) refitted = TriangleBvh(triangles);
      EXPECT_GT(ExpectSameAnswers(refitted, TriangleBvh(triangles), random), 30);
    }
  }
}

// A tree built again keeps its memory and must not keep anything else: not the old tree's refit tables, bounds or
// area, whatever it held before.
TEST(TriangleBvhTest, ATreeBuiltAgainIsAFreshTree) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  std::mt19937 random(5);
  const Vector3 p{1, 2, 3};
  struct Case {
    const char* name;
    std::vector<TriangleBvh::Triangle> triangles;
  };
  const std::vector<Case> cases = {
      {"empty", {}},
      {"one triangle", {{{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, 0}}},
      {"degenerate: points, a line, a non-finite corner", {{p, p, p, 0}, {p, p + Vector3{1, 0, 0}, p, 1},
                                                            {p, {nan, 0, 0}, p, 2}}},
      {"a mix of twins, slivers and non-finite corners", MakeMesh(MeshKind::Mix, random)},
      {"large", MakeMesh(MeshKind::LargeSoup, random)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The tree to build again held a larger mesh and was refitted, so that it has refit tables.
    std::vector<TriangleBvh::Triangle> before = MakeMesh(MeshKind::LargeSoup, random);
    TriangleBvh tree(before);
    ASSERT_TRUE(tree.Refit(MoveSome(before, random), [&](int id) { return before[static_cast<std::size_t>(id)]; }));
    std::vector<TriangleBvh::Triangle> triangles = c.triangles;
    tree.Build(triangles);
    TriangleBvh fresh(triangles);
    ExpectSameAnswers(tree, fresh, random);
    // And refits as the fresh one does.
    const std::vector<int> ids = MoveSome(triangles, random);
    const auto corner = [&](int id) { return triangles[static_cast<std::size_t>(id)]; };
    EXPECT_EQ(tree.Refit(ids, corner), fresh.Refit(ids, corner));
    ExpectSameAnswers(tree, fresh, random);
  }
}

TEST(TriangleBvhTest, ARefitThatCannotHoldAsksForABuild) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  std::vector<TriangleBvh::Triangle> triangles{{{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, 0},
                                               {{2, 0, 0}, {2, 1, 0}, {nan, 1, 0}, 1}};
  TriangleBvh bvh(triangles);
  auto corner = [&](int id) { return triangles[static_cast<std::size_t>(id)]; };
  EXPECT_FALSE(bvh.Refit({1}, corner));  // left out at the build
  triangles[0].b.x = nan;
  EXPECT_FALSE(bvh.Refit({0}, corner));  // now not finite
  triangles[0].b = {0, 1, 0};
  EXPECT_TRUE(bvh.Refit({0}, corner));
  // Spread far beyond the built boxes: the tree is no longer worth keeping.
  std::vector<TriangleBvh::Triangle> grid;
  for (int i = 0; i < 200; ++i)
    grid.push_back({{static_cast<float>(i), 0, 0}, {static_cast<float>(i), 1, 0}, {i + 1.0f, 1, 0}, i});
  TriangleBvh spread(grid);
  std::vector<int> all;
  for (auto& t : grid) {
    t.c.z = 500.0f;
    all.push_back(t.id);
  }
  EXPECT_FALSE(spread.Refit(all, [&](int id) { return grid[static_cast<std::size_t>(id)]; }));
}

TEST(TriangleBvhTest, DegenerateInputBuildsAndStaysQueryable) {
  const float inf = std::numeric_limits<float>::infinity();
  std::vector<TriangleBvh::Triangle> triangles;
  // Thousands of coincident triangles: no split plane separates them.
  for (int i = 0; i < 5000; ++i) triangles.push_back({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, i});
  // Corners near the float limit, whose sums overflow, and a merely huge triangle.
  const float limit = 3e38f, huge = 1e18f;
  triangles.push_back({{-limit, -limit, 7}, {-limit, limit, 7}, {limit, limit, 7}, 5000});
  triangles.push_back({{-huge, -huge, 5}, {-huge, huge, 5}, {huge, huge, 5}, 5001});
  triangles.push_back({{inf, 0, 0}, {0, 1, 0}, {1, 1, 0}, 5002});
  TriangleBvh bvh(triangles);
  EXPECT_EQ(bvh.TriangleCount(), 5002);

  TriangleBvh::Hit hit{};
  ASSERT_TRUE(bvh.Raycast({0.25f, 0.75f, -1}, {0, 0, 1}, inf, false, hit));
  EXPECT_EQ(hit.id, 0);
  EXPECT_FLOAT_EQ(hit.distance, 1.0f);
  ASSERT_TRUE(bvh.Raycast({1e17f, 5e17f, -1}, {0, 0, 1}, inf, false, hit));
  EXPECT_EQ(hit.id, 5001);
  EXPECT_FLOAT_EQ(hit.distance, 6.0f);
  EXPECT_FALSE(bvh.Raycast({0.25f, 0.75f, -1}, {0, 0, -1}, inf, true, hit));

  TriangleBvh empty(std::vector<TriangleBvh::Triangle>{});
  EXPECT_TRUE(empty.Empty());
  EXPECT_FALSE(empty.Raycast({0, 0, 0}, {0, 0, 1}, inf, true, hit));
}

TEST(TriangleBvhTest, RaysThroughSharedEdgesAlwaysHit) {
  // A flat ring of quads split along their diagonals, like a handle's ring; rays straight through points on every
  // edge two triangles share. Rounding made some of them slip between the two.
  constexpr int kSegments = 32;
  const auto rim = [](float radius, int i) {
    const float angle = 2 * 3.14159265f * static_cast<float>(i) / kSegments;
    return Vector3{radius * std::cos(angle), radius * std::sin(angle), 0};
  };
  std::vector<TriangleBvh::Triangle> triangles;
  std::vector<std::pair<Vector3, Vector3>> sharedEdges;
  for (int i = 0; i < kSegments; ++i) {
    const Vector3 a = rim(0.9f, i), b = rim(1.1f, i), c = rim(1.1f, i + 1), d = rim(0.9f, i + 1);
    triangles.push_back({a, c, b, 2 * i});
    triangles.push_back({a, d, c, 2 * i + 1});
    sharedEdges.push_back({a, c});  // the diagonal
    sharedEdges.push_back({a, b});  // the spoke shared with the previous quad
  }
  const TriangleBvh bvh(triangles);
  int misses = 0;
  for (const auto& [from, to] : sharedEdges) {
    for (int k = 1; k < 50; ++k) {
      const Vector3 point = from + (to - from) * (static_cast<float>(k) / 50);
      TriangleBvh::Hit hit;
      if (!bvh.Raycast({point.x, point.y, -5}, {0, 0, 1}, 100, true, hit)) ++misses;
    }
  }
  EXPECT_EQ(misses, 0);
}

}  // namespace

namespace {

// A box query finds exactly the finite triangles whose bounds meet the box, each once.
TEST(TriangleBvhTest, OverlappingFindsWhatTestingEveryTriangleFinds) {
  std::mt19937 random(20240612);
  for (MeshKind kind : {MeshKind::Mix, MeshKind::LargeSoup, MeshKind::BumpyGrid}) {
    const std::vector<TriangleBvh::Triangle> triangles = MakeMesh(kind, random);
    const TriangleBvh bvh(triangles);
    for (int i = 0; i < 40; ++i) {
      VornEngine::Bounds box(RandomPoint(random, 10), RandomPoint(random, 3));
      box.SetMinMax(Vector3::Min(box.Min(), box.Max()), Vector3::Max(box.Min(), box.Max()));
      std::vector<int> expected;
      for (const TriangleBvh::Triangle& t : triangles) {
        if (!std::isfinite(t.a.x + t.b.x + t.c.x + t.a.y + t.b.y + t.c.y + t.a.z + t.b.z + t.c.z)) continue;
        VornEngine::Bounds bounds(t.a, Vector3{});
        bounds.Encapsulate(t.b);
        bounds.Encapsulate(t.c);
        if (bounds.Intersects(box)) expected.push_back(t.id);
      }
      std::vector<int> found;
      bvh.Overlapping(box, found);
      std::sort(found.begin(), found.end());
      EXPECT_EQ(found, expected) << "box " << i;
    }
  }
}

}  // namespace
