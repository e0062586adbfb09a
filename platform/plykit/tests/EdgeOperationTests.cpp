/*
 * Extrudes and bridges edges, walks loops and rings, and finds edges and perimeters on small
 * meshes whose results can be counted by hand. Faces own their vertices, so one geometric edge may
 * appear under several index pairs; the tests use ToCommon where such copies have to compare
 * equal. Requests that make no sense on a valid mesh are expected to return nothing and leave the
 * mesh alone, while vertex numbers out of range throw.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/Exceptions.h"
#include "platform/plykit/EdgeOperations.h"
#include "platform/plykit/MeshQueries.h"
#include "platform/plykit/tests/MeshFixtures.h"

namespace Plykit {
namespace {

using VornEngine::Vector3;
using Testing::EdgeAt;

TEST(ExtrudeEdgesTests, BorderEdgeGrowsAQuadAgreeingWithItsFace) {
  PolyMesh mesh = Testing::LoneQuad();
  Edge edge = EdgeAt(mesh, {0, 0, 0}, {0, 1, 0});
  auto moved = ExtrudeEdges(mesh, {edge}, 1);
  ASSERT_TRUE(moved);
  ASSERT_EQ(moved->size(), 1u);
  // The returned edge is the moved one; the given edge stays where it was. The quad faces -z, so a
  // distance of 1 moves both ends by (0, 0, -1).
  EXPECT_EQ(mesh.Positions()[(*moved)[0].a], mesh.Positions()[edge.a] + Vector3(0, 0, -1));
  EXPECT_EQ(mesh.Positions()[(*moved)[0].b], mesh.Positions()[edge.b] + Vector3(0, 0, -1));
  ASSERT_EQ(mesh.FaceCount(), 2);
  EXPECT_TRUE(mesh.Faces()[1]->IsQuad());
  EXPECT_TRUE(Testing::ConsistentlyWound(mesh));
  // The old quad and the new one now meet at this edge, which shows that the new face joined the
  // shared groups of the edge's ends.
  EXPECT_EQ(NeighbourFaces(mesh, ToCommon(mesh, edge)).size(), 2u);
  Testing::ExpectValid(mesh);
}

TEST(ExtrudeEdgesTests, GroupedEndsAndManifoldSwitch) {
  PolyMesh mesh = Testing::LoneQuad();
  Edge left = EdgeAt(mesh, {0, 0, 0}, {0, 1, 0});
  Edge top = EdgeAt(mesh, {0, 1, 0}, {1, 1, 0});
  int groups = static_cast<int>(mesh.SharedVertices().size());
  auto apart = mesh.Copy();
  ExtrudeEdges(apart, {left, top}, 1, false);
  // Moved apart, two edges bring two ends each: 4 new groups. Moved together below, they share the
  // one at the corner, which leaves 3.
  EXPECT_EQ(static_cast<int>(apart.SharedVertices().size()), groups + 4);
  ExtrudeEdges(mesh, {left, top}, 1, true);
  EXPECT_EQ(static_cast<int>(mesh.SharedVertices().size()), groups + 3);  // the corner at (0,1) moves once
  Testing::ExpectValid(mesh);

  PolyMesh two = Testing::TwoQuads();
  Edge inner = EdgeAt(two, {1, 0, 0}, {1, 1, 0});
  // The inner edge already has a face on both sides, so with the last flag off it is refused and
  // the mesh keeps its two faces.
  EXPECT_FALSE(ExtrudeEdges(two, {inner}, 1, false, false));
  EXPECT_EQ(two.FaceCount(), 2);
  EXPECT_FALSE(ExtrudeEdges(two, {{0, 2}}, 1));  // a diagonal
  EXPECT_THROW(ExtrudeEdges(two, {{0, 99}}, 1), VornEngine::ArgumentOutOfRangeException);
}

TEST(BridgeTests, QuadBetweenBordersTriangleAtASharedEndAndRefusals) {
  PolyMesh mesh = Testing::QuadBuilder()
                      .Quad({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}}, {0, 0, -1})
                      .Quad({{2, 0, 0}, {2, 1, 0}, {3, 1, 0}, {3, 0, 0}}, {0, 0, -1})
                      .Build();
  Edge a = EdgeAt(mesh, {1, 0, 0}, {1, 1, 0});
  Edge b = EdgeAt(mesh, {2, 0, 0}, {2, 1, 0});
  // Only the face of the first edge gets index 3, so finding 3 on the bridge shows which side it
  // is copied from.
  mesh.Faces()[0]->SetSubmeshIndex(3);
  auto face = Bridge(mesh, a, b);
  ASSERT_TRUE(face);
  EXPECT_TRUE(face->IsQuad());
  EXPECT_EQ(face->SubmeshIndex(), 3);
  EXPECT_EQ(FaceNormal(mesh, *face), Vector3(0, 0, -1));
  EXPECT_TRUE(Testing::ConsistentlyWound(mesh));
  EXPECT_EQ(mesh.SharedVertices().size(), 8u);  // own vertices joined the ends' groups
  Testing::ExpectValid(mesh);

  PolyMesh lone = Testing::LoneQuad();
  auto corner = Bridge(lone, EdgeAt(lone, {0, 0, 0}, {0, 1, 0}), EdgeAt(lone, {0, 1, 0}, {1, 1, 0}));
  ASSERT_TRUE(corner);
  // The two edges have the end (0, 1) in common, so only three different corners remain to be
  // joined.
  EXPECT_EQ(corner->Indexes().size(), 3u);
  Testing::ExpectValid(lone);

  PolyMesh two = Testing::TwoQuads();
  Edge inner = EdgeAt(two, {1, 0, 0}, {1, 1, 0});
  Edge outer = EdgeAt(two, {0, 0, 0}, {0, 1, 0});
  EXPECT_FALSE(Bridge(two, inner, outer));
  // The third face on the inner edge is added to a copy, so that the count at the end still speaks
  // for the refused calls alone.
  PolyMesh allowed = two.Copy();
  EXPECT_TRUE(Bridge(allowed, inner, outer, true) != nullptr);
  EXPECT_FALSE(Bridge(two, outer, outer));
  EXPECT_EQ(two.FaceCount(), 2);
}

TEST(EdgeWalkTests, LoopStopsAtBordersAndPolesRingCrossesQuads) {
  PolyMesh grid = Testing::Grid(3, 3);
  Edge middle = EdgeAt(grid, {1, 1, 0}, {1, 2, 0});
  auto loop = EdgeLoop(grid, {middle});
  ASSERT_TRUE(loop);
  // The loop follows x = 1 from border to border, from y = 0 to y = 3, in three edges.
  ASSERT_EQ(loop->size(), 3u);
  for (size_t k = 0; k < loop->size(); ++k) {
    const Edge& e = (*loop)[k];
    EXPECT_EQ(grid.Positions()[e.a].x, 1.0f);
    EXPECT_EQ(grid.Positions()[e.b].x, 1.0f);
    if (k > 0) {
      Edge previous = ToCommon(grid, (*loop)[k - 1]);
      Edge current = ToCommon(grid, e);
      EXPECT_TRUE(previous.Contains(current.a) || previous.Contains(current.b)) << "walk order at " << k;
    }
  }
  auto ring = EdgeRing(grid, {middle});
  // Crossing the row's three quads touches four upright edges, at x = 0, 1, 2 and 3. They may come
  // from either end, hence the absolute difference between neighbours below.
  ASSERT_EQ(ring.size(), 4u);
  for (size_t k = 0; k < ring.size(); ++k) {
    float x = grid.Positions()[ring[k].a].x;
    EXPECT_EQ(grid.Positions()[ring[k].b].x, x);
    if (k > 0) {
      EXPECT_EQ(std::abs(x - grid.Positions()[ring[k - 1].a].x), 1.0f);
    }
  }
  // Both copies of one geometric edge walk once.
  EXPECT_EQ(EdgeRing(grid, {middle, EdgeAt(grid, {1, 2, 0}, {1, 1, 0})}).size(), 4u);

  PolyMesh cube = Testing::Cube();
  Edge edge = cube.Faces()[0]->Edges()[0];
  EXPECT_EQ(EdgeLoop(cube, {edge})->size(), 1u);  // every corner is a pole
  EXPECT_EQ(EdgeRing(cube, {edge}).size(), 4u);  // closes round the cube
  EXPECT_FALSE(EdgeLoop(cube, {{0, 2}}));
}

TEST(EdgeNeighbourhoodTests, ConnectedEdgesAndPerimeters) {
  PolyMesh two = Testing::TwoQuads();
  int corner = two.Faces()[0]->Indexes()[2];  // (1,1), shared with the right quad
  std::vector<Edge> touching = EdgesConnectedTo(two, {corner});
  // Three geometric edges end at (1, 1), but the inner one is found in both quads, which gives two
  // edges per quad.
  EXPECT_EQ(touching.size(), 4u);
  for (const Edge& e : touching) EXPECT_TRUE(two.Positions()[e.a] == Vector3(1, 1, 0) || two.Positions()[e.b] == Vector3(1, 1, 0));

  PolyMesh grid = Testing::Grid(3, 3);
  const Face& centre = *grid.Faces()[4];
  std::vector<Edge> all = CommonEdges(grid, grid.Faces());
  // Every corner of a single selected quad has an edge leading out of the selection, so all four
  // count as perimeter. With everything selected no edge leads out, and even the vertices on the
  // mesh's own border are not reported.
  EXPECT_EQ(PerimeterVertices(grid, centre.DistinctIndexes(), all), centre.DistinctIndexes());
  std::vector<int> everything;
  for (int v = 0; v < grid.VertexCount(); ++v) everything.push_back(v);
  EXPECT_TRUE(PerimeterVertices(grid, everything, all).empty());
  EXPECT_EQ(PerimeterEdgePositions(grid, centre.Edges()), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_TRUE(PerimeterEdgePositions(grid, SharedEdgeToLocal(grid, all)).empty());
}

}  // namespace
}  // namespace Plykit
