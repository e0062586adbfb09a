/*
 * Checks the steps a bevel is made of on one or two flat quads whose results can be worked out by
 * hand. Edges are slid in a WorkingVertices overlay, and the gaps they leave are bridged or capped
 * with FaceRebuild records that carry their own vertices. Those records enter the mesh through
 * ApplyFaceRebuilds, and the moved vertices through WriteTo. Until then the positions of the mesh
 * stay as they were, although sliding marks its faces at once.
 */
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
  // Matches by exact position and in either direction, since two faces sharing an edge have their
  // own vertices on it and may run along it in opposite directions. The face test then picks the
  // wanted side.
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
  // Bridges the shared edge once from each face. Each pass starts a new overlay over the unmoved
  // mesh, so the slides of the first pass do not add to those of the second.
  for (int side = 0; side < 2; ++side) {
    SCOPED_TRACE(side);
    const Face* own = mesh.Faces()[side].get();
    WingedEdge* wing = WingOn(wings, mesh, own, {1, 0, 0}, {1, 1, 0});
    ASSERT_NE(wing, nullptr);
    ASSERT_NE(wing->opposite, nullptr);
    WorkingVertices working(mesh);
    SlideEdge(working, *wing, 0.25f);
    SlideEdge(working, *wing->opposite, 0.25f);
    // These marks are set on the mesh's own faces, not in the overlay, so they hold without a
    // WriteTo.
    EXPECT_TRUE(wing->face->ManualUV());
    EXPECT_EQ(wing->opposite->face->TextureGroup(), -1);
    // Each side retreats 0.25 from x = 1 into its own face: to 0.75 in face 0 and to 1.25 in face
    // 1.
    float ownX = side == 0 ? 0.75f : 1.25f, otherX = side == 0 ? 1.25f : 0.75f;

    BridgedEdge bridge = BridgeFace(working, *wing);
    const std::vector<Vertex>& corners = bridge.quad.vertices;
    ASSERT_EQ(corners.size(), 4u);
    // Corners 0, 1: the edge's ends in its own face; 2, 3: the same ends in the opposite face.
    Vector3 a = mesh.Positions()[wing->edge.local.a], b = mesh.Positions()[wing->edge.local.b];
    ExpectNear(corners[0].position, {ownX, a.y, 0});
    ExpectNear(corners[1].position, {ownX, b.y, 0});
    ExpectNear(corners[2].position, {otherX, a.y, 0});
    ExpectNear(corners[3].position, {otherX, b.y, 0});
    // Reversed exactly when (2, 1, 0) would face away from the edge face.
    bool reversed = Vector3::Dot(TriangleNormal(corners[2].position, corners[1].position, corners[0].position),
                                 {0, 0, -1}) < 0;
    // Both lists split the quad along the diagonal 1-2 and differ only in winding. With own x 0.75
    // and a above b, (2, 1, 0) already faces -Z, so the second list is expected.
    std::vector<int> expected = reversed ? std::vector<int>{1, 3, 2, 0, 1, 2} : std::vector<int>{2, 1, 0, 2, 3, 1};
    EXPECT_EQ(bridge.quad.face->Indexes(), expected);
    EXPECT_LT(FaceNormal(corners, *bridge.quad.face).z, -0.99f);

    const Face& quad = *bridge.quad.face;
    // The submesh comes from the face whose wing was passed, which shows because only face 0 was
    // given submesh 2. The groups and UV settings start afresh instead of being copied.
    EXPECT_EQ(quad.SubmeshIndex(), own->SubmeshIndex());
    EXPECT_EQ(quad.SmoothingGroup(), -1);
    EXPECT_EQ(quad.ElementGroup(), -1);
    EXPECT_EQ(quad.TextureGroup(), -1);
    EXPECT_FALSE(quad.ManualUV());
    EXPECT_EQ(quad.Uv(), AutoUnwrapRecord::Tile());
    // Each hole gathers the bridge corners at one end of the edge, one from either face, under the
    // common vertex they came from. A cap can later be fitted there.
    EXPECT_EQ(bridge.holes[0].commonVertex, wing->edge.common.a);
    EXPECT_EQ(bridge.holes[0].corners, (std::vector<int>{0, 2}));
    EXPECT_EQ(bridge.holes[1].commonVertex, wing->edge.common.b);
    EXPECT_EQ(bridge.holes[1].corners, (std::vector<int>{1, 3}));
  }
  // The edge at x = 0 belongs to one face only, so there is no opposite side to bridge to.
  EXPECT_THROW(BridgeFace(WorkingVertices(mesh), *WingOn(wings, mesh, mesh.Faces()[0].get(), {0, 0, 0}, {0, 1, 0})),
               VornEngine::ArgumentException);
}

TEST(BevelBuildingBlockTests, AnEdgeWithoutALeadingEdgeStaysButTurnsManual) {
  PolyMesh mesh = Testing::LoneQuad();
  WingedEdgeList wings = GetWingedEdges(mesh, mesh.Faces());
  // A copy loses its links here, so the wing in the list keeps its own for the second half of the
  // test.
  WingedEdge lone = *wings[0];
  lone.next = lone.previous = nullptr;
  WorkingVertices vertices(mesh);
  SlideEdge(vertices, lone, 0.5f);
  for (int k = 0; k < vertices.Count(); ++k) EXPECT_EQ(vertices.Position(k), mesh.Positions()[k]);
  EXPECT_TRUE(mesh.Faces()[0]->ManualUV());

  // With its links the same edge slides both ends, UVs moving with the positions.
  const int a = wings[0]->edge.local.a, b = wings[0]->edge.local.b;
  // Writing the record first means the slide has to start from the overlay's version of this
  // vertex, not from the mesh's.
  Vertex record = vertices.Get(a);
  record.uv0 = {0, 0};
  vertices.Set(a, record);
  SlideEdge(vertices, *wings[0], 0.5f);
  EXPECT_NE(vertices.Position(a), mesh.Positions()[a]);
  EXPECT_NE(vertices.Position(b), mesh.Positions()[b]);
}

TEST(BevelBuildingBlockTests, ExplodedCornersSplitAlongBothEdgesInWindingOrder) {
  PolyMesh mesh = Testing::LoneQuad();  // (0,0) (0,1) (1,1) (1,0), facing -Z
  mesh.Faces()[0]->SetSubmeshIndex(3);
  WingedEdgeList wings = GetWingedEdges(mesh, mesh.Faces());
  WingedEdge* wing = WingOn(wings, mesh, mesh.Faces()[0].get(), {0, 0, 0}, {0, 1, 0});
  // Vertex 0 sits at (0, 0); the lookup turns it into the common number that corners are named by.
  int corner = mesh.SharedLookup()[0];
  std::optional<ExplodedFace> exploded = ExplodeVertices(WorkingVertices(mesh), {{wing, corner}}, 0.25f);
  ASSERT_TRUE(exploded);
  const FaceRebuild& rebuild = exploded->rebuild;
  // One of four corners becomes two, giving 3 + 2 = 5 vertices, and a five-sided outline takes
  // three triangles, or 9 indexes.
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
  const WorkingVertices vertices(mesh);
  FaceRebuild tent = TentCap(vertices, {0, 1, 2, 3});
  ASSERT_EQ(tent.vertices.size(), 5u);
  // The centre is appended after the four given corners, so it has index 4, and the last triangle
  // wraps from corner 3 back to 0.
  ExpectNear(tent.vertices[4].position, {0.5f, 0.5f, 0});
  EXPECT_EQ(tent.face->Indexes(), (std::vector<int>{0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0, 4}));
  // Two corners enclose no area, and index 9 is past the quad's four vertices; each gets its own
  // exception type.
  EXPECT_THROW(TentCap(vertices, {0, 1}), VornEngine::ArgumentException);
  EXPECT_THROW(TentCap(vertices, {0, 1, 9}), VornEngine::ArgumentOutOfRangeException);

  std::vector<FaceRebuild> rebuilds = {tent, FaceFromVertices(vertices.Get(0), vertices.Get(1), vertices.Get(2))};
  ApplyFaceRebuilds(mesh, rebuilds);
  // The mesh had 4 vertices, so the tent's five take places 4 to 8 and the triangle starts at 9.
  // Position 8 is therefore the tent's centre.
  EXPECT_EQ(rebuilds[0].offset, 4);
  EXPECT_EQ(rebuilds[1].offset, 9);
  EXPECT_EQ(mesh.FaceCount(), 3);
  EXPECT_EQ(mesh.Faces()[2]->Indexes(), (std::vector<int>{9, 10, 11}));
  ExpectNear(mesh.Positions()[8], {0.5f, 0.5f, 0});
  Testing::ExpectValid(mesh, false);
}

TEST(BevelBuildingBlockTests, WorkingRecordsReadThroughAndWriteBackOnlyWhatWasWritten) {
  PolyMesh mesh = Testing::TwoQuads();
  const std::vector<Vertex> before = mesh.GetVertices();
  WorkingVertices working(mesh);
  Vertex moved = working.Get(1);
  moved.position = {5, 5, 5};
  moved.uv1 = {1, 2, 3, 4};  // a channel the mesh does not have yet
  working.Set(1, moved);
  moved.position = {6, 6, 6};
  working.Set(1, moved);  // written again: the last record counts
  working.Set(3, working.Get(3) * 2);
  EXPECT_EQ(working.Position(1), Vector3(6, 6, 6));
  EXPECT_EQ(working.Position(0), before[0].position);
  EXPECT_EQ(mesh.Positions()[1], before[1].position);  // the mesh keeps its records until written back
  EXPECT_FALSE(mesh.HasUVs(1));

  working.WriteTo(mesh);
  EXPECT_TRUE(mesh.HasUVs(1));
  for (int v = 0; v < mesh.VertexCount(); ++v) {
    SCOPED_TRACE(v);
    // Vertex 1 must hold the second write and vertex 3 the doubled record. The rest must read as
    // before, even though the write-back gave the whole mesh a uv1 channel.
    const Vertex expected = v == 1 ? moved : v == 3 ? before[3] * 2 : before[v];
    const Vertex got = mesh.GetVertex(v);
    EXPECT_EQ(got.position, expected.position);
    EXPECT_EQ(got.normal, expected.normal);
    EXPECT_EQ(got.uv0, expected.uv0);
    EXPECT_EQ(got.uv1, expected.uv1);
  }
}

}  // namespace
}  // namespace Plykit
