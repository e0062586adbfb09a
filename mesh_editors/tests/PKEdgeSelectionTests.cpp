/*
 * Checks the edge overlay itself: which edges count as selected, which strips are lit, and where
 * its centre and anchor lie. Tests change the selection through Add, Remove, Set and Clear, and
 * after moving or rebuilding a mesh directly they call Synchronize or Set to bring the drawing up
 * to date. Each face edge is one strip of four vertices, so colours are checked by counting lit
 * vertices. Removed drawings are looked for after a Tick.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <span>
#include <utility>
#include <vector>

#include "mesh/model/PKMesh.h"
#include "mesh_editors/EdgeStripMesh.h"
#include "mesh_editors/PKEdgeSelection.h"
#include "mesh_editors/Vector3Tuple.h"
#include "mesh_editors/tests/EditorTest.h"
#include "platform/graphics/IndexFormat.h"
#include "platform/plykit/FaceOperations.h"
#include "platform/plykit/ShapeGenerator.h"
#include "platform/plykit/VertexOperations.h"

namespace Arbelt::PlykitIntegration {
namespace {

using Plykit::Edge;
using Plykit::PolyMeshComponent;
using VornEngine::Vector3;

// Puts a bare overlay on an object of its own, without the editor, and counts the selection events
// of the meshes made by Counted.
class PKEdgeSelectionTest : public Fixtures::EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    m_overlay = VornEngine::SceneObject::Create("tool")->AddComponent<PKEdgeSelection>();
  }
  PKEdgeSelection& Overlay() { return *m_overlay; }
  // Makes an editable mesh whose selection events feed the two counters. They are shared by all
  // meshes of a test, so an expected number is a sum over them.
  PolyMeshComponent* Counted(Plykit::PolyMesh mesh, Vector3 position = {}) {
    PolyMeshComponent* package = Editable(std::move(mesh), position);
    PKMesh* pkMesh = package->SceneObject()->GetComponent<PKMesh>();
    m_connections.push_back(pkMesh->Selected.Subscribe([this](bool clear) {
      // Each Selected event a test causes has to carry true.
      EXPECT_TRUE(clear);
      ++selected;
    }));
    m_connections.push_back(pkMesh->Unselected.Subscribe([this] { ++unselected; }));
    return package;
  }
  static Vector3 Midpoint(const PolyMeshComponent& mesh, const Edge& edge) {
    return mesh.Transform()->TransformPoint(PKEdgeSelection::GetPosition(mesh, edge));
  }

  int selected = 0;
  int unselected = 0;

 private:
  PKEdgeSelection* m_overlay = nullptr;
  std::vector<VornEngine::Connection> m_connections;
};

TEST_F(PKEdgeSelectionTest, TupleEqualityIsCrosswiseWithinToleranceAndItsHashIsSymmetric) {
  const Vector3 p{1, 2, 3}, q{-4, 0.5f, 7};
  // The next float above 1, close enough to be equal within the tolerance but with different bits.
  const Vector3 nearP{std::nextafter(1.0f, 2.0f), 2, 3};
  EXPECT_EQ((Vector3Tuple{p, q}), (Vector3Tuple{q, p}));
  EXPECT_EQ((Vector3Tuple{p, q}).GetHashCode(), (Vector3Tuple{q, p}).GetHashCode());
  EXPECT_EQ((Vector3Tuple{p, q}), (Vector3Tuple{nearP, q}));
  // The hash takes the exact bits, so two tuples that compare equal may hash differently, and a
  // hash container can miss a nearly equal key.
  EXPECT_NE((Vector3Tuple{p, q}).GetHashCode(), (Vector3Tuple{nearP, q}).GetHashCode());
  EXPECT_NE((Vector3Tuple{p, q}), (Vector3Tuple{p, p}));
  // Both zeros hash alike, and every NaN as +infinity.
  EXPECT_EQ((Vector3Tuple{{0, 0, 0}, q}).GetHashCode(), (Vector3Tuple{{-0.0f, 0, -0.0f}, q}).GetHashCode());
  const float nan = std::nanf("1");
  const float inf = std::numeric_limits<float>::infinity();
  EXPECT_EQ((Vector3Tuple{{nan, 0, 0}, q}).GetHashCode(), (Vector3Tuple{{inf, 0, 0}, q}).GetHashCode());
  // h(a) + h(b) + 391 with h(p) = H(x) ^ H(y) << 2 ^ H(z) >> 2.
  const auto h = [](Vector3 v) {
    // The z part is shifted as a signed number, which keeps its sign, while y is shifted unsigned.
    // The sample points hold no zero and no NaN, so their raw bits are what is hashed.
    return static_cast<std::uint32_t>(std::bit_cast<std::int32_t>(v.x)) ^
           (static_cast<std::uint32_t>(std::bit_cast<std::int32_t>(v.y)) << 2) ^
           static_cast<std::uint32_t>(std::bit_cast<std::int32_t>(v.z) >> 2);
  };
  // Adding the two point hashes is what makes the order of the ends irrelevant; unsigned
  // arithmetic lets the sum wrap.
  EXPECT_EQ(static_cast<std::uint32_t>((Vector3Tuple{p, q}).GetHashCode()), h(p) + h(q) + 391u);
}

TEST_F(PKEdgeSelectionTest, AnEdgeLightsItsCopyWhileOnlyItIsSelected) {
  PolyMeshComponent* cube = Counted(Plykit::ShapeGenerator::Cube());
  const Edge edge = cube->Mesh().Faces()[0]->Edges()[0];
  // The group holds the edge itself and its copy on the neighbouring face, hence two.
  const auto group = PKEdgeSelection::FindCoincidentEdges(cube->Mesh(), edge);
  ASSERT_EQ(group.size(), 2u);
  Edge copy = edge;
  for (const Edge& e : group)
    if (!(e == edge)) copy = e;

  Overlay().Add(*cube, std::vector<Edge>{edge});
  EXPECT_EQ(selected, 1);
  const VornEngine::Mesh& drawn = *Drawn(*cube);
  EXPECT_EQ(Lit(drawn, Overlay().m_selectedColor), 8);  // both strips, four vertices each
  EXPECT_TRUE(Overlay().IsSelected(*cube, edge));
  // Lighting goes by group and selection by value: the copy is drawn lit but is neither selected
  // nor counted.
  EXPECT_FALSE(Overlay().IsSelected(*cube, copy));
  EXPECT_EQ(Overlay().EdgesCount(), 1);

  // Adding it again changes nothing: no count, centre or anchor.
  const Vector3 centre = Overlay().CenterOfMass();
  Overlay().Add(*cube, std::vector<Edge>{edge});
  EXPECT_EQ(Overlay().EdgesCount(), 1);
  EXPECT_EQ(Overlay().CenterOfMass(), centre);
  EXPECT_EQ(Overlay().GetCoincidentEdges(*cube, std::vector<Edge>{edge}).size(), 2u);

  // A null list removes the mesh with all its edges.
  Overlay().Remove(*cube, nullptr);
  Tick();
  EXPECT_EQ(unselected, 1);
  EXPECT_EQ(Drawn(*cube), nullptr);
  EXPECT_EQ(Overlay().MeshesCount(), 0);
}

TEST_F(PKEdgeSelectionTest, AnEmptyFirstAddMakesTheOverlayAndChangesNoAnchor) {
  PolyMeshComponent* quad = Counted(Fixtures::Grid(1, 1));
  // Even without edges the mesh is listed, told that it is selected and drawn, but there is no
  // edge to put the anchor on.
  Overlay().Add(*quad, std::vector<Edge>{});
  EXPECT_EQ(selected, 1);
  EXPECT_NE(Drawn(*quad), nullptr);
  EXPECT_EQ(Overlay().EdgesCount(), 0);
  EXPECT_EQ(Overlay().LastPosition(), Vector3::zero);
  EXPECT_EQ(Overlay().GetEdgesCount(*quad), 0);
  PolyMeshComponent* other = Counted(Fixtures::Grid(1, 1));
  // A mesh listed with no edges answers 0, one that is not listed throws.
  EXPECT_THROW(Overlay().GetEdgesCount(*other), VornEngine::KeyNotFoundException);
}

TEST_F(PKEdgeSelectionTest, AnEdgeNamedTwiceInOneAddIsSelectedAndCountedOnce) {
  PolyMeshComponent* quad = Counted(Fixtures::Grid(2, 1), Vector3(1, 2, 3));
  const Edge first = quad->Mesh().Faces()[0]->Edges()[0];
  const Edge second = quad->Mesh().Faces()[1]->Edges()[1];
  // The repeated edge is dropped and the order of first mention kept.
  Overlay().Add(*quad, std::vector<Edge>{first, second, first});
  EXPECT_EQ(*Overlay().GetEdges(*quad), (std::vector<Edge>{first, second}));
  EXPECT_EQ(Overlay().EdgesCount(), 2);
  // The mean of two midpoints. Had the first edge counted twice, the centre would lie a third of
  // the way from the first to the second.
  const Vector3 centre = (Midpoint(*quad, first) + Midpoint(*quad, second)) * 0.5f;
  EXPECT_LT((Overlay().CenterOfMass() - centre).Magnitude(), 1e-5f);
  const std::vector<Edge> both{first, second};
  // Removing the last edges by name also takes the mesh off the list.
  Overlay().Remove(*quad, &both);
  EXPECT_EQ(Overlay().MeshesCount(), 0);
  EXPECT_EQ(Overlay().EdgesCount(), 0);
}

TEST_F(PKEdgeSelectionTest, CentreAndAnchorFollowAddsAndRemovalsOverTwoMeshes) {
  PolyMeshComponent* a = Counted(Fixtures::Grid(1, 1), {-3, 0, 0});
  PolyMeshComponent* b = Counted(Fixtures::Grid(1, 1), {2, 0, 1});
  // The scale makes b's world midpoints differ from its own by more than an offset, so the whole
  // transform has to be applied.
  b->Transform()->SetLocalScale({2, 2, 2});
  const Edge ea = a->Mesh().Faces()[0]->Edges()[0];
  const Edge eb = b->Mesh().Faces()[0]->Edges()[1];
  Overlay().Add(*a, std::vector<Edge>{ea});
  Overlay().Add(*b, std::vector<Edge>{eb});
  ExpectNear(Overlay().CenterOfMass(), (Midpoint(*a, ea) + Midpoint(*b, eb)) / 2.0f);
  ExpectNear(Overlay().LastPosition(), Midpoint(*b, eb));

  Overlay().Remove(*b, nullptr);  // the anchor goes back to a's last edge, read in a's frame
  ExpectNear(Overlay().CenterOfMass(), Midpoint(*a, ea));
  ExpectNear(Overlay().LastPosition(), Midpoint(*a, ea));

  Overlay().Clear();
  EXPECT_EQ(Overlay().CenterOfMass(), Vector3::zero);
  EXPECT_EQ(Overlay().LastNormal(), Vector3::zero);  // no mesh left
  // One event for removing b and one for clearing a.
  EXPECT_EQ(unselected, 2);
}

TEST_F(PKEdgeSelectionTest, AnAnchorFromAnotherMeshIsReadInItsOwnFrame) {
  PolyMeshComponent* a = Counted(Fixtures::Grid(1, 1), {-3, 0, 0});
  PolyMeshComponent* b = Counted(Fixtures::Grid(1, 1), {2, 0, 1});
  const Edge ea = a->Mesh().Faces()[0]->Edges()[0];
  const Edge eb = b->Mesh().Faces()[0]->Edges()[0];
  Overlay().Add(*a, std::vector<Edge>{ea});
  Overlay().Add(*b, std::vector<Edge>{eb});
  Overlay().Add(*a, std::vector<Edge>{a->Mesh().Faces()[0]->Edges()[2]});  // b stays the last mesh
  // The anchor's edge belongs to a while the last mesh is b. Read in b's frame it would be off by
  // (5, 0, 1), the distance between the two.
  ExpectNear(Overlay().LastPosition(), Midpoint(*a, a->Mesh().Faces()[0]->Edges()[2]));
}

TEST_F(PKEdgeSelectionTest, AChangedTopologyRebuildsTheOverlayAndKeepsTheSelectionLit) {
  PolyMeshComponent* quad = Counted(Fixtures::Grid(2, 1));
  const Edge edge = quad->Mesh().Faces()[0]->Edges()[0];
  Overlay().Add(*quad, std::vector<Edge>{edge});
  // The other face is extruded, which adds strips while the selected edge stays on its own face.
  Plykit::ExtrudeFaces(quad->Mesh(), {quad->Mesh().Faces()[1]}, Plykit::ExtrudeMethod::GroupsAlongFaceNormals, 1);
  Overlay().Synchronize(Overlay().CenterOfMass(), Overlay().LastPosition(), Vector3::forward);
  const VornEngine::Mesh& drawn = *Drawn(*quad);
  EXPECT_EQ(drawn.VertexCount(), quad->Mesh().EdgeCount() * 4);
  // The selected edge has no copy, so one strip is lit and all the others have the plain colour.
  EXPECT_EQ(Lit(drawn, Overlay().m_selectedColor), 4);
  EXPECT_EQ(Lit(drawn, Overlay().m_color), drawn.VertexCount() - 4);
}

TEST_F(PKEdgeSelectionTest, OverlaysWidenTheirIndexesFrom16384Edges) {
  // Four edges per quad and four vertices per edge: 4095 quads make 65,520 vertices and keep
  // 16-bit indexes, 4096 make 65,536 and switch.
  for (const auto& [quads, format] : {std::pair{4095, VornEngine::IndexFormat::UInt16},
                                      std::pair{4096, VornEngine::IndexFormat::UInt32}}) {
    PolyMeshComponent* grid = Editable(Fixtures::Grid(quads, 1));
    Overlay().Add(*grid, std::vector<Edge>{});
    EXPECT_EQ(Drawn(*grid)->IndexFormat(), format) << quads;
  }
}

// A large mesh's groups are found beside its strips: an inner edge still lights its neighbour's copy, and the
// groups are those the table gives.
TEST_F(PKEdgeSelectionTest, ALargeMeshsEdgeLightsItsCopyAsASmallOnesDoes) {
  PolyMeshComponent* grid = Counted(Fixtures::Grid(100, 101));  // 40,400 face edges
  const Edge inner = grid->Mesh().Faces()[5050]->Edges()[0];
  Overlay().Add(*grid, std::vector<Edge>{inner});
  EXPECT_EQ(Lit(*Drawn(*grid), Overlay().m_selectedColor), 8);
  const std::vector<Edge> copies = Overlay().GetCoincidentEdges(*grid, std::vector<Edge>{inner});
  const PKEdgeSelection::EdgeSet expected = PKEdgeSelection::FindCoincidentEdges(grid->Mesh(), inner);
  EXPECT_EQ(copies.size(), 2u);
  // Compared as sets, since the order of the copies does not matter.
  EXPECT_EQ(PKEdgeSelection::EdgeSet(copies.begin(), copies.end()), expected);
}

// The selection strips follow moves by rewriting only the moved strips, keep the selection's colours, and hold the
// positions a fresh build gives.
TEST_F(PKEdgeSelectionTest, StripsFollowingMovesKeepTheirColoursAndHoldWhatAFreshBuildHolds) {
  PolyMeshComponent* cube = Counted(Plykit::ShapeGenerator::Cube());
  const Edge edge = cube->Mesh().Faces()[0]->Edges()[0];
  Overlay().Add(*cube, std::vector<Edge>{edge});
  auto synchronize = [&] {
    Overlay().Synchronize(Overlay().CenterOfMass(), Overlay().LastPosition(), Overlay().LastNormal());
  };
  // Brings the drawing up to date before the first move, so the loop measures moves alone.
  synchronize();
  for (const Vector3 offset : {Vector3(0, 0, 0.5f), Vector3(3, -2, 0)}) {
    Plykit::TranslateVertices(cube->Mesh(), std::vector<int>{edge.a}, offset);
    // Read between the move and the refresh, so the query below covers what this one refresh
    // rewrote.
    const std::uint64_t before = Drawn(*cube)->PositionsVersion();
    synchronize();
    const VornEngine::Mesh& drawn = *Drawn(*cube);
    std::vector<std::pair<int, int>> ranges;
    EXPECT_TRUE(drawn.RewrittenSince(VornEngine::Mesh::Part::Positions, before, ranges));
    EdgeStripMesh fresh;
    VornEngine::Mesh* freshMesh = VornEngine::Mesh::Create();
    fresh.Build(cube->Mesh(), cube->Mesh().EdgeCount());
    // Written in the plain colour, so positions, tangents and bounds are compared with the fresh
    // build, and the colours by count further down.
    fresh.WriteTo(*freshMesh, cube->Mesh().EdgeCount(), true, Overlay().m_color);
    EXPECT_EQ(drawn.VertexData(), freshMesh->VertexData());
    EXPECT_EQ(drawn.TangentData(), freshMesh->TangentData());
    EXPECT_EQ(drawn.Bounds().Min(), freshMesh->Bounds().Min());
    EXPECT_EQ(drawn.Bounds().Max(), freshMesh->Bounds().Max());
    EXPECT_EQ(Lit(drawn, Overlay().m_selectedColor), 8);
  }
}

// Setting a selection keeps the strips of a mesh selected before and after and ends where Clear and Add end: the
// strips where the mesh moved meanwhile, only the new edges lit, the same events, order and centre.
TEST_F(PKEdgeSelectionTest, SetEndsAsClearAndAddEndButKeepsTheStripsOfMeshesStillSelected) {
  PolyMeshComponent* cube = Counted(Plykit::ShapeGenerator::Cube());
  PolyMeshComponent* gone = Counted(Plykit::ShapeGenerator::Cube(), {3, 0, 0});
  const std::vector<Edge> before{cube->Mesh().Faces()[0]->Edges()[0], cube->Mesh().Faces()[1]->Edges()[1]};
  const std::vector<Edge> after{cube->Mesh().Faces()[2]->Edges()[2]};
  Overlay().Add(*cube, before);
  Overlay().Add(*gone, std::vector<Edge>{gone->Mesh().Faces()[0]->Edges()[0]});
  const VornEngine::Mesh* kept = Drawn(*cube);
  // Moved without a Synchronize, so Set has to bring the kept strips up to date itself.
  Plykit::TranslateVertices(cube->Mesh(), std::vector<int>{after[0].a}, {0, 0.5f, 0});
  // Reset so that the two Adds above are not counted.
  selected = unselected = 0;

  const std::pair<PolyMeshComponent*, std::span<const Edge>> lists[] = {{cube, after}};
  Overlay().Set(lists);
  Tick();
  // The same mesh object as before: the cube's drawing was reused and not built again.
  EXPECT_EQ(Drawn(*cube), kept);
  EXPECT_EQ(Drawn(*gone), nullptr);
  // Both meshes are told they were unselected, the kept one too, and then the cube alone is
  // selected, as Clear followed by Add would do.
  EXPECT_EQ(unselected, 2);
  EXPECT_EQ(selected, 1);
  EXPECT_EQ(Overlay().Meshes(), std::vector<PolyMeshComponent*>{cube});
  EXPECT_EQ(*Overlay().GetEdges(*cube), after);
  EXPECT_LT((Overlay().CenterOfMass() - Midpoint(*cube, after[0])).Magnitude(), 1e-5f);
  // Copied out, because the kept drawing goes away with the Clear below.
  const std::vector<VornEngine::Vector3> positions = kept->VertexData();
  const std::vector<VornEngine::Color> colors = kept->Colors();

  Overlay().Clear();
  Tick();
  Overlay().Add(*cube, after);
  // The drawing built afresh has to match what Set left, in positions and in colours.
  EXPECT_EQ(Drawn(*cube)->VertexData(), positions);
  EXPECT_EQ(Drawn(*cube)->Colors(), colors);
}

}  // namespace
}  // namespace Arbelt::PlykitIntegration
