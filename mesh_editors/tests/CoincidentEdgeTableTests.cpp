#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <utility>
#include <vector>

#include "mesh_editors/CoincidentEdgeTable.h"
#include "mesh_editors/Vector3Tuple.h"
#include "mesh_editors/base/tests/MeshFixtures.h"
#include "platform/plykit/Face.h"
#include "platform/plykit/ShapeGenerator.h"

namespace Arbelt::PlykitIntegration {
namespace {

using Plykit::Edge;
using VornEngine::Vector3;

// The groups by their definition: each edge, in face order, joins the first group whose first ends equal its own
// as a tuple and hash alike; an edge met again keeps its first group.
std::vector<std::vector<Edge>> GroupsByComparingEveryPair(const Plykit::PolyMesh& mesh) {
  std::vector<Vector3Tuple> firstEnds;
  std::vector<std::vector<Edge>> groups;
  std::vector<Edge> seen;
  for (const auto& face : mesh.Faces())
    for (const Edge& edge : face->Edges()) {
      if (std::find(seen.begin(), seen.end(), edge) != seen.end()) continue;
      seen.push_back(edge);
      const Vector3Tuple ends{mesh.Positions()[edge.a], mesh.Positions()[edge.b]};
      std::size_t g = 0;
      while (g < groups.size() && !(firstEnds[g].GetHashCode() == ends.GetHashCode() && firstEnds[g] == ends)) ++g;
      if (g == groups.size()) {
        firstEnds.push_back(ends);
        groups.emplace_back();
      }
      groups[g].push_back(edge);
    }
  return groups;
}

// Triangles over the points, three indexes a face.
Plykit::PolyMesh Triangles(std::vector<Vector3> points, const std::vector<std::vector<int>>& triangles) {
  Plykit::FaceList faces;
  for (const auto& corners : triangles) faces.push_back(std::make_shared<Plykit::Face>(corners));
  Plykit::PolyMesh mesh;
  mesh.Rebuild(std::move(points), std::move(faces));
  return mesh;
}

TEST(CoincidentEdgeTableTest, GroupsMatchComparingEveryPairOfEdges) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  // A point one step above 1 and one below 3 hash as far apart as 1 and 3 do, so (1', 3') joins (1, 3), while
  // (1', 3) sits as near but hashes apart.
  const float above1 = std::nextafter(1.0f, 2.0f), below3 = std::nextafter(3.0f, 0.0f);
  std::vector<Plykit::PolyMesh> meshes;
  meshes.push_back(Plykit::ShapeGenerator::Cube());
  meshes.push_back(Fixtures::Grid(5, 4, {7}));
  meshes.push_back(Triangles({{1, 0, 0}, {3, 0, 0}, {0, 5, 0}, {above1, 0, 0}, {below3, 0, 0}, {0, 6, 0},
                              {above1, 0, 0}, {3, 0, 0}, {0, 7, 0}, {3, 0, 0}, {1, 0, 0}, {0, -5, 0}},
                             {{0, 1, 2}, {3, 4, 5}, {6, 7, 8}, {9, 10, 11}}));
  // Non-finite ends equal nothing, not even the same ends; a face listing an edge twice lists it once.
  meshes.push_back(Triangles({{nan, 0, 0}, {1, 1, 0}, {inf, 0, 0}, {nan, 0, 0}, {1, 1, 0}, {inf, 0, 0}},
                             {{0, 1, 2}, {3, 4, 5}, {0, 1, 2}}));
  EXPECT_EQ(CoincidentEdgeTable(meshes[2]).Group({0, 1}).size(), 3u);
  EXPECT_EQ(CoincidentEdgeTable(meshes[2]).Group({6, 7}).size(), 1u);
  for (std::size_t m = 0; m < meshes.size(); ++m) {
    SCOPED_TRACE(m);
    const CoincidentEdgeTable table(meshes[m]);
    const auto expected = GroupsByComparingEveryPair(meshes[m]);
    for (const auto& group : expected)
      for (const Edge& edge : group) {
        const auto found = table.Group(edge.Reversed());
        EXPECT_EQ(std::vector<Edge>(found.begin(), found.end()), group);
      }
    EXPECT_TRUE(table.Group({0, 0}).empty());
    EXPECT_TRUE(table.Group({-1, 2}).empty());
  }
}

// The point with its x moved by `steps` floats.
Vector3 Nudged(Vector3 p, int steps) {
  for (; steps > 0; --steps) p.x = std::nextafter(p.x, std::numeric_limits<float>::infinity());
  for (; steps < 0; ++steps) p.x = std::nextafter(p.x, -std::numeric_limits<float>::infinity());
  return p;
}

// Random edges, each with copies a few floats off that hash alike (some near enough to join, some not, so that
// copies chain), exact and reversed copies, all in shuffled triangles: the tolerance boxes of many ends cross the
// borders of whatever cells a search files them under.
TEST(CoincidentEdgeTableTest, NearCopiesThatHashAlikeGroupAsComparingEveryPairOfEdges) {
  std::mt19937 random(7);
  std::uniform_real_distribution<float> coordinate(-3, 3);
  std::uniform_int_distribution<int> steps(-90, 90);
  const auto point = [&] { return Vector3(coordinate(random), coordinate(random), coordinate(random)); };
  std::vector<std::pair<Vector3, Vector3>> edges;
  for (int base = 0; base < 400; ++base) {
    const Vector3 a = point(), b = point();
    edges.emplace_back(a, b);
    edges.emplace_back(b, a);
    const std::int32_t hash = Vector3Tuple{a, b}.GetHashCode();
    for (int copy = 0; copy < 3; ++copy) {
      const Vector3 nearA = Nudged(a, steps(random));
      for (int m = -200; m <= 200; ++m)
        if (const Vector3 nearB = Nudged(b, m); Vector3Tuple{nearA, nearB}.GetHashCode() == hash) {
          edges.emplace_back(nearA, nearB);
          break;
        }
    }
  }
  std::shuffle(edges.begin(), edges.end(), random);
  std::vector<Vector3> points;
  std::vector<std::vector<int>> triangles;
  for (const auto& [a, b] : edges) {
    const int first = static_cast<int>(points.size());
    points.insert(points.end(), {a, b, point()});
    triangles.push_back({first, first + 1, first + 2});
  }
  const Plykit::PolyMesh mesh = Triangles(std::move(points), triangles);
  const CoincidentEdgeTable table(mesh);
  const auto expected = GroupsByComparingEveryPair(mesh);
  ASSERT_LT(expected.size(), 3 * edges.size() - 400) << "copies join";
  std::size_t mismatched = 0;
  for (const auto& group : expected)
    for (const Edge& edge : group) {
      const auto found = table.Group(edge);
      mismatched += std::vector<Edge>(found.begin(), found.end()) != group;
    }
  EXPECT_EQ(mismatched, 0u);
}

}  // namespace
}  // namespace Arbelt::PlykitIntegration
