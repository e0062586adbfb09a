/*
 * Cuts small flat meshes between edge midpoints or along chords between vertices and checks the
 * faces, groups and edges that come back. Most tests pick edges by position with EdgeAt, run the
 * cut, and then compare counts and positions worked out by hand. Two table-driven tests pin how
 * new texture groups are numbered and that an earlier refresh does not change the result. The
 * building-block test works one level lower, on rebuild records that reach the mesh only when they
 * are appended.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Exceptions.h"
#include "platform/plykit/ConnectOperations.h"
#include "platform/plykit/MeshQueries.h"
#include "platform/plykit/tests/MeshFixtures.h"

namespace Plykit {
namespace {

using VornEngine::Vector3;
using Testing::EdgeAt;

// Bottom and top edges of both quads are given, so each quad holds two of them and is cut upright
// through their midpoints, at x = 0.5 and x = 1.5. The halves on either side of a cut both have
// the new edge, yet it is handed back once: 2 edges for 4 faces.
TEST(ConnectEdgesTests, RingAcrossTwoQuadsCutsEachOnceAndReturnsEachNewEdgeOnce) {
  PolyMesh mesh = Testing::TwoQuads();
  // Starts every vertex in shared texture group 0, so that the -1 read after the cut can only come
  // from the cut having cleared the groups.
  mesh.SetSharedTextures(std::vector<int>(mesh.VertexCount(), 0));
  std::vector<Edge> ring{EdgeAt(mesh, {0, 0, 0}, {1, 0, 0}), EdgeAt(mesh, {0, 1, 0}, {1, 1, 0}),
                         EdgeAt(mesh, {1, 0, 0}, {2, 0, 0}), EdgeAt(mesh, {1, 1, 0}, {2, 1, 0})};
  std::optional<FaceList> faces;
  std::optional<std::vector<Edge>> connecting;
  ActionResult result = ConnectEdges(mesh, ring, true, true, std::nullopt, faces, connecting);
  EXPECT_EQ(result.status, ActionResult::Status::Success);
  EXPECT_EQ(result.message, "Connected 2 Edges");
  EXPECT_EQ(mesh.FaceCount(), 4);
  ASSERT_TRUE(faces && connecting);
  EXPECT_EQ(faces->size(), 4u);
  ASSERT_EQ(connecting->size(), 2u);
  for (const Edge& edge : *connecting) {
    float x = mesh.Positions()[edge.a].x;
    EXPECT_TRUE(x == 0.5f || x == 1.5f);
    // Both ends at the same x means the edge runs straight up its own quad and does not lead from
    // one quad into the other.
    EXPECT_EQ(mesh.Positions()[edge.b].x, x);
  }
  for (const auto& face : mesh.Faces()) EXPECT_EQ(FaceNormal(mesh, *face), Vector3(0, 0, -1));
  for (int number : mesh.SharedTextureLookup()) EXPECT_EQ(number, -1);
  EXPECT_TRUE(Testing::ConsistentlyWound(mesh));
  Testing::ExpectValid(mesh);
}

// Only the left quad holds two of the given edges, so it alone is cut, along y = 0.5. The right
// quad holds just the shared edge; it must still take the point (1, 0.5) into its outline, or the
// two sides would no longer meet vertex to vertex. Three faces result: two halves and the right
// quad.
TEST(ConnectEdgesTests, NeighbourTouchedOnceTakesTheMidpointUncut) {
  PolyMesh mesh = Testing::TwoQuads();
  std::vector<Edge> edges{EdgeAt(mesh, {0, 0, 0}, {0, 1, 0}), EdgeAt(mesh, {1, 0, 0}, {1, 1, 0})};
  std::optional<FaceList> faces;
  std::optional<std::vector<Edge>> connecting;
  ActionResult result = ConnectEdges(mesh, edges, false, true, std::nullopt, faces, connecting);
  EXPECT_EQ(result.message, "Connected 1 Edges");
  // The faces were not asked for (the first flag is false), so the optional stays empty, which is
  // different from holding an empty list.
  EXPECT_FALSE(faces);
  ASSERT_EQ(mesh.FaceCount(), 3);
  // The right quad, now with (1, 0.5) in its outline.
  const auto outlined = std::count_if(mesh.Faces().begin(), mesh.Faces().end(), [&](const auto& face) {
    // The centre tells the right quad from the halves of the left one, whose centres lie at x =
    // 0.5.
    return face->Edges().size() == 5u && FaceCenter(mesh, *face).x > 1;
  });
  EXPECT_EQ(outlined, 1);
  ASSERT_EQ(connecting->size(), 1u);
  EXPECT_EQ(mesh.Positions()[(*connecting)[0].a].y, 0.5f);
  Testing::ExpectValid(mesh);

  // A lone border edge has no partner: nothing is cut.
  PolyMesh lone = Testing::LoneQuad();
  ConnectEdges(lone, {lone.Faces()[0]->Edges()[0]}, true, true, std::nullopt, faces, connecting);
  EXPECT_EQ(lone.FaceCount(), 1);
  EXPECT_TRUE(connecting->empty());
  // The lone quad has vertices 0 to 3, so an edge naming vertex 9 throws, where an edge that
  // merely lacks a partner is passed over quietly.
  EXPECT_THROW(ConnectEdges(lone, {{0, 9}}, true, true, std::nullopt, faces, connecting),
               VornEngine::ArgumentOutOfRangeException);
}

TEST(ConnectEdgesTests, CutFacesKeepTheirGroupsAndASplitElsewhereSurvives) {
  // Row 0 of a 3 x 2 grid is cut across; the corner (2, 2) of row 1, far from the cut, was split by the user.
  PolyMesh mesh = Testing::Grid(3, 2);
  std::vector<int> corner = Coincident(mesh, std::vector<int>{EdgeAt(mesh, {2, 2, 0}, {3, 2, 0}).a});
  ASSERT_EQ(corner.size(), 2u);
  // Takes one of the two coincident vertices out of their common group, so that one position now
  // carries two groups. A cut that regrouped the whole mesh by position would weld them again.
  mesh.RegroupVertices({{corner[1], -1}});
  Vector3 far = mesh.Positions()[corner[0]];
  std::vector<Edge> ring{EdgeAt(mesh, {0, 0, 0}, {0, 1, 0}), EdgeAt(mesh, {1, 0, 0}, {1, 1, 0}),
                         EdgeAt(mesh, {2, 0, 0}, {2, 1, 0}), EdgeAt(mesh, {3, 0, 0}, {3, 1, 0})};
  std::optional<FaceList> faces;
  std::optional<std::vector<Edge>> connecting;
  ASSERT_EQ(ConnectEdges(mesh, ring, true, true, std::nullopt, faces, connecting).status,
            ActionResult::Status::Success);
  // The three faces of row 0 become six, and the three of row 1 stay: 9.
  EXPECT_EQ(mesh.FaceCount(), 9);
  // Every position but the split corner is one group; the split corner is still two.
  for (const auto& group : mesh.SharedVertices()) {
    Vector3 at = mesh.Positions()[group.front()];
    for (int v : group) EXPECT_EQ(mesh.Positions()[v], at);
  }
  std::vector<int> groupsAt;
  for (int v = 0; v < mesh.VertexCount(); ++v)
    if (mesh.Positions()[v] == far) groupsAt.push_back(mesh.SharedLookup()[v]);
  ASSERT_EQ(groupsAt.size(), 2u);
  EXPECT_NE(groupsAt[0], groupsAt[1]);
  // The loop above proves that no group spans two positions; this count proves the reverse, that
  // no position but the split corner has more than one group.
  EXPECT_EQ(mesh.SharedVertices().size(), GroupByPosition(mesh.Positions()).size() + 1);
  Testing::ExpectValid(mesh);
}

// The first row of a grid cut across: its faces without a group take the lowest numbers not in use, the others
// keep theirs, whether the numbers in use are read from a refresh or from the faces.
TEST(ConnectEdgesTests, CutFacesWithoutATextureGroupTakeTheLowestNumbersNotInUse) {
  struct Case {
    const char* name;
    int columns, rows;
    std::function<int(int)> groupOf;  // each face's group, by its place
    std::vector<int> expected;        // each cut face's group
  };
  const std::vector<Case> cases = {
      // 3 and 4, past 1 and 2 in use (and 1000 too far to matter)
      {"gaps in use", 5, 1, [](int f) { return std::vector<int>{-1, 2, -1, 1000, 1}[static_cast<size_t>(f)]; },
       {3, 2, 4, 1000, 1}},
      {"every number up to 9 in use on the faces not cut", 3, 4, [](int f) { return f < 3 ? -1 : f - 2; },
       {10, 11, 12}},
  };
  for (const Case& c : cases)
    for (bool refreshed : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (refreshed ? ", refreshed" : ""));
      PolyMesh mesh = Testing::Grid(c.columns, c.rows);
      for (int f = 0; f < mesh.FaceCount(); ++f) mesh.Faces()[f]->SetTextureGroup(c.groupOf(f));
      // The groups are set before the refresh, so a refreshed mesh knows the same numbers in use
      // as its faces carry.
      if (refreshed) mesh.Refresh();
      std::vector<Edge> ring;
      // A row of n columns has n + 1 upright edges, so each face of the first row holds two of
      // them and is cut once.
      for (int x = 0; x <= c.columns; ++x)
        ring.push_back(EdgeAt(mesh, {static_cast<float>(x), 0, 0}, {static_cast<float>(x), 1, 0}));
      std::optional<FaceList> faces;
      std::optional<std::vector<Edge>> connecting;
      ASSERT_EQ(ConnectEdges(mesh, ring, true, false, std::nullopt, faces, connecting).status,
                ActionResult::Status::Success);
      ASSERT_TRUE(faces);
      ASSERT_EQ(faces->size(), 2 * c.expected.size());
      // The two halves of a face are handed back side by side and both carry its group: places 4
      // and 5 both belong to the third face, expected[2].
      for (size_t k = 0; k < faces->size(); ++k) EXPECT_EQ((*faces)[k]->TextureGroup(), c.expected[k / 2]) << k;
    }
}

// Connecting a refreshed mesh, whose vertices' faces and texture groups in use are read from the refresh, cuts
// what connecting it unrefreshed cuts, new texture groups and handed-back edges alike; a refresh that is no
// longer in step with the faces is not read.
TEST(ConnectEdgesTests, ARefreshedMeshIsCutAsAnUnrefreshedOne) {
  struct Case {
    const char* name;
    std::function<void(PolyMesh&)> sinceRefresh;
  };
  // Face 20 starts without a group (20 % 6 is 2, where the list below has -1), and with 1 and 2 in
  // use the lowest free number is 3. Once the face has taken 3, a cut still trusting the numbers
  // from the refresh would give 3 out a second time.
  const std::vector<Case> cases = {
      {"in step", [](PolyMesh&) {}},
      {"a texture group taken since", [](PolyMesh& mesh) { mesh.Faces()[20]->SetTextureGroup(3); }},
      {"a position moved since", [](PolyMesh& mesh) { mesh.SetPosition(0, {0.1f, 0.1f, 0}); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PolyMesh plain = Testing::Grid(6, 4);
    const std::vector<int> groups = {-1, 2, -1, 1000, 1, -1};
    for (int f = 0; f < plain.FaceCount(); ++f) plain.Faces()[f]->SetTextureGroup(groups[f % 6]);
    PolyMesh refreshed = plain.Copy();
    refreshed.Refresh();
    c.sinceRefresh(refreshed);
    // The same change is made to both meshes, so the refresh stays the one difference between
    // them.
    c.sinceRefresh(plain);
    // Cuts the six faces of row 1 through their upright edges and the two faces above column 2
    // through their level ones. The face of row 1 in column 2 holds edges at x = 2, x = 3 and y =
    // 2, so a face with three cut edges is covered as well. A failed ASSERT leaves only this
    // lambda, not the test.
    const auto cut = [](PolyMesh& mesh, std::optional<FaceList>& faces, std::optional<std::vector<Edge>>& connecting) {
      std::vector<Edge> edges;
      for (int x = 0; x <= 6; ++x) edges.push_back(EdgeAt(mesh, {static_cast<float>(x), 1, 0}, {static_cast<float>(x), 2, 0}));
      for (int y = 2; y <= 4; ++y) edges.push_back(EdgeAt(mesh, {2, static_cast<float>(y), 0}, {3, static_cast<float>(y), 0}));
      ASSERT_EQ(ConnectEdges(mesh, edges, true, true, std::nullopt, faces, connecting).status,
                ActionResult::Status::Success);
    };
    std::optional<FaceList> plainFaces, refreshedFaces;
    std::optional<std::vector<Edge>> plainEdges, refreshedEdges;
    cut(plain, plainFaces, plainEdges);
    cut(refreshed, refreshedFaces, refreshedEdges);
    ASSERT_EQ(refreshed.FaceCount(), plain.FaceCount());
    for (int f = 0; f < plain.FaceCount(); ++f) {
      EXPECT_EQ(refreshed.Faces()[f]->Indexes(), plain.Faces()[f]->Indexes()) << "face " << f;
      EXPECT_EQ(refreshed.Faces()[f]->TextureGroup(), plain.Faces()[f]->TextureGroup()) << "face " << f;
    }
    ASSERT_TRUE(plainFaces && refreshedFaces && plainEdges && refreshedEdges);
    // The two meshes own different face objects, so the returned faces are compared by their
    // places in their own mesh.
    EXPECT_EQ(refreshed.IndexesOf(*refreshedFaces), plain.IndexesOf(*plainFaces));
    EXPECT_EQ(*refreshedEdges, *plainEdges);
    EXPECT_EQ(refreshed.Positions(), plain.Positions());
    EXPECT_EQ(refreshed.SharedLookup(), plain.SharedLookup());
  }
}

TEST(ConnectBuildingBlockTests, RecordsCarryTheirNewVerticesAndAppendShifted) {
  PolyMesh mesh = Testing::LoneQuad();
  const Face& quad = *mesh.Faces()[0];
  std::vector<Vertex> working = mesh.GetVertices();
  const auto& e = quad.Edges();

  auto inserted = InsertVertexInFace(mesh, working, quad, {e[0]});
  ASSERT_TRUE(inserted);
  EXPECT_EQ(inserted->vertices.size(), 5u);
  // Position 1 is the place within the record: the midpoint of the first edge goes in between that
  // edge's two corners.
  EXPECT_EQ(inserted->newVertexPositions, (std::vector<int>{1}));
  EXPECT_EQ(inserted->vertices[1].position, Vector3(0, 0.5f, 0));

  auto three = ConnectEdgesInFace(mesh, working, quad, {e[0], e[1], e[2]});
  ASSERT_TRUE(three);
  ASSERT_EQ(three->size(), 3u);
  for (const RebuildRecord& record : *three) {
    // Each of the three pieces has two edge midpoints and the centre as new vertices. The centre
    // is the quad's own, (0.5, 0.5); the mean of three side midpoints would lie off it.
    EXPECT_EQ(record.newVertexPositions.size(), 3u);
    EXPECT_EQ(record.vertices.back().position, Vector3(0.5f, 0.5f, 0));  // the centre closes each piece
  }
  EXPECT_FALSE(ConnectTwoEdgesInFace(mesh, working, quad, e[0], e[0]));
  EXPECT_FALSE(InsertVertexInFace(mesh, working, quad, {{0, 2}}));  // a diagonal is not on the outline

  std::vector<RebuildRecord> records{*inserted};
  AppendRecords(mesh, records);
  // The record numbers its vertices from 0, and the quad already fills 0 to 3, so the appended
  // ones start at 4 and the new face's indexes are shifted by as much. The old face remains
  // untouched.
  EXPECT_EQ(records[0].offset, 4);
  EXPECT_EQ(mesh.FaceCount(), 2);
  EXPECT_EQ(*std::min_element(mesh.Faces()[1]->Indexes().begin(), mesh.Faces()[1]->Indexes().end()), 4);
  EXPECT_EQ(mesh.Faces()[0]->Indexes(), (std::vector<int>{0, 1, 2, 2, 3, 0}));
}

TEST(ConnectVerticesTests, CutsAlongChordsAndRefusesNeighbours) {
  PolyMesh mesh = Testing::TwoQuads();
  auto left = mesh.Faces()[0];
  // (0,0) and (1,1): the left quad holds both, the right one only (1,1).
  auto cut = ConnectVertices(mesh, {0, 2});
  ASSERT_TRUE(cut);
  EXPECT_EQ(mesh.FaceCount(), 3);
  // The cut face is reused: it stays at place 0 as one triangle, and the other triangle is
  // appended at place 2, after the right quad.
  EXPECT_EQ(mesh.IndexOf(*left), 0);
  EXPECT_EQ(left->Indexes().size(), 3u);
  EXPECT_EQ(mesh.Faces()[2]->Indexes().size(), 3u);
  EXPECT_EQ(cut->size(), 4u);  // both corners in both triangles
  for (int v : *cut) {
    const Vector3& p = mesh.Positions()[v];
    EXPECT_TRUE(p == Vector3(0, 0, 0) || p == Vector3(1, 1, 0));
  }
  EXPECT_TRUE(Testing::ConsistentlyWound(mesh));
  Testing::ExpectValid(mesh);

  PolyMesh lone = Testing::LoneQuad();
  EXPECT_FALSE(ConnectVertices(lone, {0, 1}));
  // With all four corners given, each one's neighbours on the outline are given too, and the
  // request is refused like a single pair of neighbours.
  EXPECT_FALSE(ConnectVertices(lone, {0, 1, 2, 3}));
  EXPECT_EQ(lone.FaceCount(), 1);
  EXPECT_THROW(ConnectVertices(lone, {7}), VornEngine::ArgumentOutOfRangeException);
}

}  // namespace
}  // namespace Plykit
