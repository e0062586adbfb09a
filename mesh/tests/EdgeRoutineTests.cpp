/*
 * Checks adding evenly spaced vertices along edges and connecting edges through their midpoints,
 * on small meshes whose results can be counted by hand. Adding works on a plain PolyMesh and
 * returns the resulting sub-edges, or no value when the count is refused. Connecting works on the
 * mesh behind an editable object and yields the faces it made and the new edges. A point where two
 * faces meet is stored once per face and tied together by shared groups, so vertex counts grow
 * with each face touched, while the shared lookup shows whether the copies still belong together.
 */
#include <gtest/gtest.h>

#include <vector>

#include "mesh/AppendVerticesToEdgeCustom.h"
#include "mesh/ConnectCustomEdges.h"
#include "platform/plykit/EdgeOperations.h"
#include "platform/plykit/ShapeGenerator.h"
#include "mesh/tests/MeshTest.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/LogType.h"
#include "platform/plykit/MeshQueries.h"

namespace Arbelt::PlykitIntegration {
namespace {

using Plykit::Edge;
using VornEngine::Vector3;
using EdgeRoutineTest = Testing::MeshTest;

TEST_F(EdgeRoutineTest, ArgumentsAreCheckedBeforeTheCount) {
  Plykit::PolyMesh mesh = TwoQuads();
  const std::vector<Edge> edges = {mesh.Faces()[0]->Edges()[0]};
  // The count 0 is invalid too, so a throw here instead of a logged error proves that the pointers
  // are checked first.
  EXPECT_THROW(AppendVerticesToEdgeCustom(nullptr, nullptr, 0), VornEngine::ArgumentNullException);
  EXPECT_THROW(AppendVerticesToEdgeCustom(&mesh, nullptr, 0), VornEngine::ArgumentNullException);
  // The values just outside the accepted range of 1 to 512; both are refused with a log entry and
  // no result, not an exception.
  for (int count : {0, 513}) {
    EXPECT_FALSE(AppendVerticesToEdgeCustom(&mesh, &edges, count));
    ExpectLog(VornEngine::LogType::Error, "New edge vertex count is less than 1 or greater than 512.");
  }
  EXPECT_EQ(mesh.VertexCount(), 8);
}

TEST_F(EdgeRoutineTest, ASharedEdgeIsSplitInBothFacesAndItsCopiesComeBackPerFace) {
  Plykit::PolyMesh mesh = TwoQuads();
  // Both coincident copies given: they count once.
  const std::vector<Edge> edges = {EdgeBetween(mesh, 0, {1, 0, 0}, {1, 1, 0}),
                                   EdgeBetween(mesh, 1, {1, 0, 0}, {1, 1, 0})};
  const auto result = AppendVerticesToEdgeCustom(&mesh, &edges, 1);
  ASSERT_TRUE(result);
  // The 8 corners plus one middle for each of the two faces.
  EXPECT_EQ(mesh.VertexCount(), 10);
  ExpectValidIndexes(mesh);
  ASSERT_EQ(result->size(), 4u);  // two sub-edges in each face
  for (const Edge& edge : *result) {
    // One added vertex halves the edge, so each returned piece must have the middle (1, 0.5, 0) at
    // one end.
    const bool touchesMiddle =
        mesh.Positions()[edge.a] == Vector3(1, 0.5f, 0) || mesh.Positions()[edge.b] == Vector3(1, 0.5f, 0);
    EXPECT_TRUE(touchesMiddle);
  }
  for (const auto& face : mesh.Faces()) EXPECT_EQ(face->DistinctIndexes().size(), 5u);
  // The two new middles are one shared vertex.
  std::vector<int> middles;
  for (int v = 0; v < mesh.VertexCount(); ++v)
    if (mesh.Positions()[v] == Vector3(1, 0.5f, 0)) middles.push_back(v);
  ASSERT_EQ(middles.size(), 2u);
  // The middles have different vertex indexes but the same shared group, which is what keeps the
  // two faces joined along the split edge.
  EXPECT_EQ(mesh.SharedLookup()[middles[0]], mesh.SharedLookup()[middles[1]]);
  EXPECT_EQ(mesh.Faces()[0]->TextureGroup(), -1);
}

TEST_F(EdgeRoutineTest, SeveralVerticesAreSpacedEvenlyAlongTheEdge) {
  Plykit::PolyMesh mesh = Quads({{{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}}});
  // Set before the split so that the check below shows the rebuilt face carrying its submesh over.
  mesh.Faces()[0]->SetSubmeshIndex(2);
  const std::vector<Edge> edges = {EdgeBetween(mesh, 0, {0, 0, 0}, {0, 1, 0})};
  const auto result = AppendVerticesToEdgeCustom(&mesh, &edges, 3);
  ASSERT_TRUE(result);
  // Three added vertices cut the edge into four pieces, at y = 1/4, 2/4 and 3/4; only one face is
  // touched, so the vertices go from 4 to 7.
  EXPECT_EQ(result->size(), 4u);
  EXPECT_EQ(mesh.VertexCount(), 7);
  EXPECT_EQ(mesh.Faces()[0]->SubmeshIndex(), 2);
  for (float y : {0.25f, 0.5f, 0.75f}) {
    bool found = false;
    for (const Vector3& p : mesh.Positions()) found = found || p == Vector3(0, y, 0);
    EXPECT_TRUE(found) << y;
  }
}

// A face whose new outline cannot be triangulated keeps its old form on its old vertices.
TEST_F(EdgeRoutineTest, AFaceThatCannotBeRebuiltStaysAsItWas) {
  Plykit::PolyMesh mesh = Quads({{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}}});  // collinear corners
  const std::vector<int> before = mesh.Faces()[0]->Indexes();
  const std::vector<Edge> edges = {mesh.Faces()[0]->Edges()[0]};
  const auto result = AppendVerticesToEdgeCustom(&mesh, &edges, 1);
  // A face that fails to rebuild does not fail the call: the result holds a value, but its list of
  // edges is empty.
  ASSERT_TRUE(result);
  EXPECT_TRUE(result->empty());
  ExpectLog(VornEngine::LogType::Error, "could not be triangulated");
  EXPECT_EQ(mesh.Faces()[0]->Indexes(), before);
  ExpectValidIndexes(mesh);
}

TEST_F(EdgeRoutineTest, ConnectingACylindersEdgeRingCutsEverySideQuadOnce) {
  PKMesh* cylinder =
      MakeEditable(Plykit::ShapeGenerator::Cylinder(Plykit::PivotLocation::Center, 8, 1, 2, 0), "Cylinder");
  Plykit::PolyMesh& mesh = cylinder->PlykitMesh()->Mesh();
  // Eight side quads and two caps.
  ASSERT_EQ(mesh.FaceCount(), 10);
  // A vertical side edge of the first side quad, then the ring around through it.
  Edge vertical;
  // An edge is vertical when both ends share x and z. This relies on face 0 being a side quad; if
  // no edge matched, the default edge would fail the validity check below.
  for (const Edge& edge : mesh.Faces()[0]->Edges())
    if (mesh.Positions()[edge.a].x == mesh.Positions()[edge.b].x &&
        mesh.Positions()[edge.a].z == mesh.Positions()[edge.b].z)
      vertical = edge;
  ASSERT_TRUE(vertical.IsValid());
  const std::vector<Edge> ring = Plykit::EdgeRing(mesh, {vertical});
  ASSERT_EQ(ring.size(), 8u);

  std::optional<Plykit::FaceList> faces;
  std::optional<std::vector<Edge>> connecting;
  const Plykit::ActionResult result =
      ConnectCustomEdges(*cylinder->PlykitMesh(), ring, true, true, std::nullopt, faces, connecting);
  EXPECT_EQ(result.status, Plykit::ActionResult::Status::Success);
  EXPECT_EQ(result.message, "Connected 8 Edges");
  // Each of the 8 side quads becomes two, giving 16, and the 2 caps remain. The caps are not among
  // the 16 faces handed back.
  EXPECT_EQ(mesh.FaceCount(), 18);
  ASSERT_TRUE(faces);
  EXPECT_EQ(faces->size(), 16u);
  ASSERT_TRUE(connecting);
  EXPECT_EQ(connecting->size(), 16u);  // each new edge once in each half of its quad
  // The cylinder is 2 high and pivoted at its centre, so its sides run from y = -1 to 1 and their
  // midpoints lie at 0.
  for (const Edge& edge : *connecting) EXPECT_NEAR(mesh.Positions()[edge.a].y, 0, 1e-5);
  for (int group : mesh.SharedTextureLookup()) EXPECT_EQ(group, -1);  // texture groups cleared
  ExpectValidIndexes(mesh);
}

// A neighbour that cannot take the midpoint (two separate outlines) stays rather than being deleted unreplaced; with
// one outline the same neighbour is replaced by its copy holding the midpoint.
TEST_F(EdgeRoutineTest, ANeighbourThatCannotTakeTheMidpointIsKept) {
  for (bool twoOutlines : {false, true}) {
    // Vertices 3 and 4 coincide, as do 2 and 6: the quad's right side is also the triangle's left
    // side, each face with its own copies.
    std::vector<Vector3> positions = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}, {1, 0, 0}, {2, 0.5f, 0}, {1, 1, 0}};
    std::vector<int> neighbourIndexes = {4, 5, 6};
    if (twoOutlines) {
      // A distant second triangle inside the same face gives that face two separate outlines.
      positions.insert(positions.end(), {{5, 5, 0}, {6, 5, 0}, {5, 6, 0}});
      neighbourIndexes.insert(neighbourIndexes.end(), {7, 8, 9});
    }
    Plykit::FaceList faces = {Plykit::Face::CreateDefault(Plykit::QuadIndexes(0, 1, 2, 3)),
                              Plykit::Face::CreateDefault(neighbourIndexes)};
    Plykit::PolyMesh poly;
    // The groups must be computed before the positions are moved into the mesh on the next line.
    auto groups = Plykit::GroupByPosition(positions);
    poly.Rebuild(std::move(positions), std::move(faces), std::nullopt, std::move(groups));
    PKMesh* mesh = MakeEditable(std::move(poly), "Pair");
    Plykit::PolyMesh& live = mesh->PlykitMesh()->Mesh();
    // Holding the pointer keeps the old face alive after a replacement, so the mesh can still be
    // asked about it below.
    const std::shared_ptr<Plykit::Face> neighbour = live.Faces()[1];
    const std::vector<Edge> edges = {EdgeBetween(live, 0, {0, 0, 0}, {0, 1, 0}),
                                     EdgeBetween(live, 0, {1, 0, 0}, {1, 1, 0})};
    const auto [added, connecting] = ConnectCustomEdges(*mesh->PlykitMesh(), edges);
    ASSERT_TRUE(added);
    EXPECT_EQ(added->size(), 2u);
    // The quad's two halves plus one neighbour, either the old face or its copy; the count is the
    // same in both cases, so only the identity check that follows tells them apart.
    EXPECT_EQ(live.FaceCount(), 3);
    EXPECT_EQ(live.IndexOf(*neighbour) >= 0, twoOutlines);
    ExpectValidIndexes(live);
  }
}

// A quad reached by a single chosen edge has no second midpoint to connect to, so both results
// hold a value but are empty and the face stays whole.
TEST_F(EdgeRoutineTest, ALoneBorderEdgeConnectsNothing) {
  PKMesh* quad = MakeEditable(Quads({{{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}}}), "Quad");
  const auto [faces, connecting] =
      ConnectCustomEdges(*quad->PlykitMesh(), {quad->PlykitMesh()->Mesh().Faces()[0]->Edges()[0]});
  ASSERT_TRUE(connecting);
  EXPECT_TRUE(connecting->empty());
  ASSERT_TRUE(faces);
  EXPECT_TRUE(faces->empty());
  EXPECT_EQ(quad->PlykitMesh()->Mesh().FaceCount(), 1);
}

}  // namespace
}  // namespace Arbelt::PlykitIntegration
