#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/Exceptions.h"
#include "platform/plykit/BevelBuildingBlocks.h"
#include "platform/plykit/MeshQueries.h"
#include "platform/plykit/WingedEdge.h"
#include "platform/plykit/tests/MeshFixtures.h"

namespace Plykit {
namespace {

using VornEngine::Vector3;

void ExpectNear(const Vector3& a, const Vector3& b) {
  EXPECT_NEAR(a.x, b.x, 1e-5f);
  EXPECT_NEAR(a.y, b.y, 1e-5f);
  EXPECT_NEAR(a.z, b.z, 1e-5f);
}

// The wing of `face` on the geometric edge between p and q.
WingedEdge* WingOn(const WingedEdgeList& wings, const PolyMesh& mesh, const Face* face, const Vector3& p,
                   const Vector3& q) {
  for (WingedEdge* wing : wings) {
    if (wing->face != face) continue;
    Vector3 a = mesh.Positions()[wing->edge.local.a], b = mesh.Positions()[wing->edge.local.b];
    if ((a == p && b == q) || (a == q && b == p)) return wing;
  }
  return nullptr;
}

TEST(BevelBuildingBlockTests, SlidEdgesAreBridgedFacingLikeTheEdgeFace) {
  PolyMesh mesh = Testing::TwoQuads();  // x 0..1 and 1..2, facing -Z, sharing x = 1
  mesh.Faces()[0]->SetSubmeshIndex(2);
  WingedEdgeList wings = GetWingedEdges(mesh, mesh.Faces());
  std::vector<Vertex> vertices = mesh.GetVertices();
  for (int side = 0; side < 2; ++side) {
    SCOPED_TRACE(side);
    const Face* own = mesh.Faces()[side].get();
    WingedEdge* wing = WingOn(wings, mesh, own, {1, 0, 0}, {1, 1, 0});
    ASSERT_NE(wing, nullptr);
    ASSERT_NE(wing->opposite, nullptr);
    std::vector<Vertex> working = vertices;
    SlideEdge(mesh, working, *wing, 0.25f);
    SlideEdge(mesh, working, *wing->opposite, 0.25f);
    EXPECT_TRUE(wing->face->ManualUV());
    EXPECT_EQ(wing->opposite->face->TextureGroup(), -1);
    float ownX = side == 0 ? 0.75f : 1.25f, otherX = side == 0 ? 1.25f : 0.75f;

    BridgedEdge bridge = BridgeFace(working, *wing);
    const std::vector<Vertex>& corners = bridge.quad.vertices;
    ASSERT_EQ(corners.size(), 4u);
    // Corners 0, 1: the edge's ends in its own face; 2, 3: the same ends in the opposite face.
    Vector3 a = vertices[wing->edge.local.a].position, b = vertices[wing->edge.local.b].position;
    ExpectNear(corners[0].position, {ownX, a.y, 0});
    ExpectNear(corners[1].position, {ownX, b.y, 0});
    ExpectNear(corners[2].position, {otherX, a.y, 0});
    ExpectNear(corners[3].position, {otherX, b.y, 0});
    // Reversed exactly when (2, 1, 0) would face away from the edge face.
    bool reversed = Vector3::Dot(TriangleNormal(corners[2].position, corners[1].position, corners[0].position),
                                 {0, 0, -1}) < 0;
    std::vector<int> expected = reversed ? std::vector<int>{1, 3, 2, 0, 1, 2} : std::vector<int>{2, 1, 0, 2, 3, 1};
    EXPECT_EQ(bridge.quad.face->Indexes(), expected);
    EXPECT_LT(FaceNormal(corners, *bridge.quad.face).z, -0.99f);

    const Face& quad = *bridge.quad.face;
    EXPECT_EQ(quad.SubmeshIndex(), own->SubmeshIndex());
    EXPECT_EQ(quad.SmoothingGroup(), -1);
    EXPECT_EQ(quad.ElementGroup(), -1);
    EXPECT_EQ(quad.TextureGroup(), -1);
    EXPECT_FALSE(quad.ManualUV());
    EXPECT_EQ(quad.Uv(), AutoUnwrapRecord::Tile());
    EXPECT_EQ(bridge.holes[0].commonVertex, wing->edge.common.a);
    EXPECT_EQ(bridge.holes[0].corners, (std::vector<int>{0, 2}));
    EXPECT_EQ(bridge.holes[1].commonVertex, wing->edge.common.b);
    EXPECT_EQ(bridge.holes[1].corners, (std::vector<int>{1, 3}));
  }
  EXPECT_THROW(BridgeFace(vertices, *WingOn(wings, mesh, mesh.Faces()[0].get(), {0, 0, 0}, {0, 1, 0})),
               VornEngine::ArgumentException);
}

TEST(BevelBuildingBlockTests, AnEdgeWithoutALeadingEdgeStaysButTurnsManual) {
  PolyMesh mesh = Testing::LoneQuad();
  WingedEdgeList wings = GetWingedEdges(mesh, mesh.Faces());
  WingedEdge lone = *wings[0];
  lone.next = lone.previous = nullptr;
  std::vector<Vertex> vertices = mesh.GetVertices();
  SlideEdge(mesh, vertices, lone, 0.5f);
  for (size_t k = 0; k < vertices.size(); ++k) EXPECT_EQ(vertices[k].position, mesh.Positions()[k]);
  EXPECT_TRUE(mesh.Faces()[0]->ManualUV());

  // With its links the same edge slides both ends, UVs moving with the positions.
  vertices[wings[0]->edge.local.a].uv0 = {0, 0};
  SlideEdge(mesh, vertices, *wings[0], 0.5f);
  EXPECT_NE(vertices[wings[0]->edge.local.a].position, mesh.Positions()[wings[0]->edge.local.a]);
  EXPECT_NE(vertices[wings[0]->edge.local.b].position, mesh.Positions()[wings[0]->edge.local.b]);
}

TEST(BevelBuildingBlockTests, ExplodedCornersSplitAlongBothEdgesInWindingOrder) {
  PolyMesh mesh = Testing::LoneQuad();  // (0,0) (0,1) (1,1) (1,0), facing -Z
  mesh.Faces()[0]->SetSubmeshIndex(3);
  WingedEdgeList wings = GetWingedEdges(mesh, mesh.Faces());
  WingedEdge* wing = WingOn(wings, mesh, mesh.Faces()[0].get(), {0, 0, 0}, {0, 1, 0});
  int corner = mesh.SharedLookup()[0];
  std::optional<ExplodedFace> exploded = ExplodeVertices(mesh.GetVertices(), mesh, {{wing, corner}}, 0.25f);
  ASSERT_TRUE(exploded);
  const FaceRebuild& rebuild = exploded->rebuild;
  ASSERT_EQ(rebuild.vertices.size(), 5u);
  EXPECT_EQ(rebuild.face->Indexes().size(), 9u);
  EXPECT_EQ(rebuild.face->SubmeshIndex(), 3);
  EXPECT_LT(FaceNormal(rebuild.vertices, *rebuild.face).z, -0.99f);
  ASSERT_EQ(exploded->holes.size(), 1u);
  EXPECT_EQ(exploded->holes[0].commonVertex, corner);
  const std::vector<int>& split = exploded->holes[0].corners;
  ASSERT_EQ(split.size(), 2u);
  // Towards the previous corner (1, 0) first, then towards the next one (0, 1).
  ExpectNear(rebuild.vertices[split[0]].position, {0.25f, 0, 0});
  ExpectNear(rebuild.vertices[split[1]].position, {0, 0.25f, 0});
}

TEST(BevelBuildingBlockTests, CapsFanAroundTheirCentreAndApplyAtTheirOffsets) {
  PolyMesh mesh = Testing::LoneQuad();
  std::vector<Vertex> vertices = mesh.GetVertices();
  FaceRebuild tent = TentCap(vertices, {0, 1, 2, 3});
  ASSERT_EQ(tent.vertices.size(), 5u);
  ExpectNear(tent.vertices[4].position, {0.5f, 0.5f, 0});
  EXPECT_EQ(tent.face->Indexes(), (std::vector<int>{0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0, 4}));
  EXPECT_THROW(TentCap(vertices, {0, 1}), VornEngine::ArgumentException);
  EXPECT_THROW(TentCap(vertices, {0, 1, 9}), VornEngine::ArgumentOutOfRangeException);

  std::vector<FaceRebuild> rebuilds = {tent, FaceFromVertices(vertices[0], vertices[1], vertices[2])};
  ApplyFaceRebuilds(mesh, rebuilds);
  EXPECT_EQ(rebuilds[0].offset, 4);
  EXPECT_EQ(rebuilds[1].offset, 9);
  EXPECT_EQ(mesh.FaceCount(), 3);
  EXPECT_EQ(mesh.Faces()[2]->Indexes(), (std::vector<int>{9, 10, 11}));
  ExpectNear(mesh.Positions()[8], {0.5f, 0.5f, 0});
  Testing::ExpectValid(mesh, false);
}

}  // namespace
}  // namespace Plykit
