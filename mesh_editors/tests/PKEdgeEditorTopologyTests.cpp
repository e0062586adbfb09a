/*
 * Runs the edge editor's topology commands on small generated meshes and checks the resulting
 * faces, the edges left selected, the notifications sent and the toasts shown. A test makes a mesh
 * with Editable, selects edges through Overlay(), runs a command on Editor() and then reads both
 * the mesh and the overlay. Editor and overlay share one selection, so table rows that run in one
 * fixture begin by clearing it. Edges are looked up by position, because a command may renumber
 * the vertices.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <utility>
#include <string>
#include <unordered_set>
#include <vector>

#include "core/Toast.h"
#include "mesh_editors/CoincidentEdgeTable.h"
#include "mesh_editors/PKElementSelection.h"
#include "mesh_editors/tests/ElementEditorTest.h"
#include "platform/engine/Exceptions.h"
#include "platform/plykit/FaceOperations.h"
#include "platform/plykit/MeshQueries.h"
#include "platform/plykit/ShapeGenerator.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Arbelt::PlykitIntegration {
namespace {

using Plykit::Edge;
using Plykit::PolyMeshComponent;
using QvCommon::Toast;
using VornEngine::LogType;
using VornEngine::Vector3;

// The projection the faces around a hole carry, for the faces made in it to copy.
Plykit::AutoUnwrapRecord TurnedProjection() {
  // The rotation marks the record, so a face that copied it can be recognised by comparing its
  // Uv() with the result of a second call.
  Plykit::AutoUnwrapRecord look = Plykit::AutoUnwrapRecord::Tile();
  look.rotation = 30;
  return look;
}

// Every (positionsOnly, forceUpdate) each mesh's PKMesh raises while the log lives.
class NotificationLog {
 public:
  // One list per mesh is made before subscribing, since each handler writes to its list by index.
  // The handlers capture this, so the log has to stay where it was made. Tests create it after
  // selecting, so that the selection itself is not recorded.
  explicit NotificationLog(const std::vector<PolyMeshComponent*>& meshes) : m_told(meshes.size()) {
    for (std::size_t i = 0; i < meshes.size(); ++i)
      m_connections.emplace_back(meshes[i]->SceneObject()->GetComponent<PKMesh>()->Changed.Subscribe(
          [this, i](bool positionsOnly, bool forceUpdate) { m_told[i].emplace_back(positionsOnly, forceUpdate); }));
  }
  // The index is the mesh's place in the constructor's list. Comparing with a list of one pair
  // checks the flags and also that there was just one notification.
  const std::vector<std::pair<bool, bool>>& Of(std::size_t mesh) const { return m_told[mesh]; }

 private:
  // Declared before the connections and so destroyed after them: no handler is still connected
  // when its list goes.
  std::vector<std::vector<std::pair<bool, bool>>> m_told;
  std::vector<VornEngine::ScopedConnection> m_connections;
};

// Adds a working toast to the edge editor fixture, with helpers that find and select edges by
// position, build the special meshes and compare the drawn overlay with the selection.
class PKEdgeEditorTopologyTest : public Fixtures::EdgeEditorTest {
 protected:
  void SetUp() override {
    Fixtures::EdgeEditorTest::SetUp();
    m_toast = VornEngine::SceneObject::Create("Toast")->AddComponent<Toast>();
    // The group and the text are assigned by hand, since no scene does it here, and the frame
    // below runs with both in place.
    m_toast->cg = m_toast->SceneObject()->AddComponent<VornEngine::UI::CanvasGroup>();
    VornEngine::SceneObject* strip = VornEngine::SceneObject::Create("Strip");
    strip->AddComponent<VornEngine::UI::RectTransform>();
    m_toast->text = strip->AddComponent<VornEngine::UI::Text>();
    Tick();
  }

  // The face edge running between the two positions (either way), first in face order.
  static Edge EdgeAt(const PolyMeshComponent& mesh, Vector3 p, Vector3 q) {
    const auto& positions = mesh.Mesh().Positions();
    // Two quads that meet hold an edge value each, over vertices of their own. The one from the
    // lower face is returned, and GetCoincidentEdges leads from it to the other.
    for (const auto& face : mesh.Mesh().Faces())
      for (const Edge& edge : face->Edges()) {
        // Positions are in the mesh's own space, so the same coordinates find the edge on a mesh
        // placed at x = 5.
        const Vector3 a = positions[edge.a], b = positions[edge.b];
        if (((a - p).Magnitude() < 1e-5f && (b - q).Magnitude() < 1e-5f) ||
            ((a - q).Magnitude() < 1e-5f && (b - p).Magnitude() < 1e-5f))
          return edge;
      }
    // The failure is not fatal: the caller goes on with a default edge, so later failures in the
    // same test may merely follow from this one.
    ADD_FAILURE() << "no edge there";
    return {};
  }
  // Selects the edges between the position pairs with their copies, as a tap does.
  void Pick(PolyMeshComponent& mesh, const std::vector<std::pair<Vector3, Vector3>>& ends) {
    std::vector<Edge> edges;
    for (const auto& [p, q] : ends) edges.push_back(EdgeAt(mesh, p, q));
    // An inner edge enters the selection as two values and a border edge as one. Tests that want a
    // single value of an inner edge call Overlay().Add with EdgeAt's result instead.
    Overlay().Add(mesh, Overlay().GetCoincidentEdges(mesh, edges));
  }
  // A cube without its first face, the others in material slot 2 with a turned projection, and the first
  // `selected` edges of the hole's border selected; missingNormal is the missing face's outward normal.
  PolyMeshComponent* OpenCube(int selected) {
    Plykit::PolyMesh mesh = Plykit::ShapeGenerator::Cube();
    // Taken while the face still exists. A face made later over the hole has to point the same
    // way.
    missingNormal = Plykit::FaceNormal(mesh, *mesh.Faces()[0]);
    Plykit::DeleteFaces(mesh, std::vector<int>{0});
    mesh.Refresh();
    for (const auto& face : mesh.Faces()) {
      // Slot and projection are put on all five remaining faces, so whichever neighbour a new face
      // copies, the expected values are the same.
      face->SetSubmeshIndex(2);
      face->SetUv(TurnedProjection());
    }
    PolyMeshComponent* cube = Editable(std::move(mesh));
    // Every vertex is offered to FindHoles, so the hole is found without knowing which corners
    // border it; at(0) throws if there is none.
    std::unordered_set<int> corners;
    for (int v = 0; v < cube->Mesh().VertexCount(); ++v) corners.insert(v);
    std::vector<Edge> border = PKElementSelection::FindHoles(cube->Mesh(), corners).at(0);
    // The hole has four border edges. Keeping three leaves the border open, yet those three still
    // touch all four corners.
    border.resize(static_cast<std::size_t>(selected));
    Overlay().Add(*cube, border);
    return cube;
  }
  // A 3 × 3 grid with more quads lying on it, each over four vertices of its own (not joined to the grid's).
  static Plykit::PolyMesh GridWith(const std::vector<std::vector<Vector3>>& quads) {
    const Plykit::PolyMesh grid = Fixtures::Grid(3, 3);
    std::vector<Vector3> positions = grid.Positions();
    Plykit::FaceList faces;
    for (const auto& face : grid.Faces()) faces.push_back(Plykit::Face::CreateDefault(face->Indexes()));
    // Grouped while the list holds the grid's positions alone. Grouping after the quads were added
    // would join their corners to the grid vertices they lie on, and the quads would no longer be
    // separate.
    auto groups = Plykit::GroupByPosition(positions);
    for (const auto& quad : quads) {
      const int first = static_cast<int>(positions.size());
      positions.insert(positions.end(), quad.begin(), quad.end());
      // Each corner gets a group of its own, even where it has the position of a grid vertex.
      for (int v = first; v < first + 4; ++v) groups.push_back({v});
      faces.push_back(Plykit::Face::CreateDefault(Plykit::QuadIndexes(first, first + 1, first + 2, first + 3)));
    }
    Plykit::PolyMesh mesh;
    // The groups are passed in explicitly to keep that separation.
    mesh.Rebuild(std::move(positions), std::move(faces), std::nullopt, std::move(groups));
    mesh.Refresh();
    return mesh;
  }
  // In world space, so it can be compared with the overlay's anchor and centre, also for a mesh
  // that is not at the origin.
  Vector3 Midpoint(const PolyMeshComponent& mesh, const Edge& edge) {
    return mesh.Transform()->TransformPoint(PKEdgeSelection::GetPosition(mesh, edge));
  }
  // The overlay draws every face edge of the mesh as it is now, lit exactly where the edge or a copy is selected.
  void ExpectDrawnAsSelected(const PolyMeshComponent& mesh) {
    const VornEngine::Mesh* drawn = Drawn(mesh);
    ASSERT_NE(drawn, nullptr);
    // One strip of four vertices for each face edge, so an edge between two quads is drawn twice.
    // The assertion is fatal because the loop below indexes the colours by this count.
    ASSERT_EQ(drawn->VertexCount(), mesh.Mesh().EdgeCount() * 4);
    const CoincidentEdgeTable groups(mesh.Mesh());
    const auto& colors = drawn->Colors();
    std::size_t strip = 0;
    for (const auto& face : mesh.Mesh().Faces())
      for (const Edge& edge : face->Edges()) {
        bool selected = false;
        // One selected value lights the strips of its whole group, so the copies are asked too and
        // not just the edge itself.
        for (const Edge& copy : groups.Group(edge)) selected = selected || Overlay().IsSelected(mesh, copy);
        const auto expected = selected ? Overlay().m_selectedColor : Overlay().m_color;
        for (std::size_t k = 0; k < 4; ++k) EXPECT_EQ(colors[strip * 4 + k], expected) << edge.a << "-" << edge.b;
        // Strips are expected in face order and, within a face, in edge order, so the counter
        // advances with the edge loop and not per group.
        ++strip;
      }
  }
  // The toast on screen after the next frame, or nothing.
  std::string Shown() {
    // The frame has to run first: a toast raised by the command is read after it.
    Tick();
    return Toast::ToastShown() ? m_toast->text->GetText() : std::string();
  }

  // Set by OpenCube, so it is meaningful after that call.
  Vector3 missingNormal;

 private:
  Toast* m_toast = nullptr;
};

// ---- Extrude ----

TEST_F(PKEdgeEditorTopologyTest, ExtrusionMakesOneQuadPerSelectedGroupAndSelectsTheMovedEdge) {
  struct Row {
    std::string name;
    int columns;  // a lone quad's right border edge, or the inner edge of two quads (two values)
    std::function<void(IMeshEditor&)> command;
    // The distance from the picked edge's midpoint to the new edge's midpoint.
    float moved;
  };
  const std::vector<Row> rows = {
      {"BorderEdge", 1, [](IMeshEditor& e) { e.Extrude(1); }, 1},
      {"InnerEdgeOnce", 2, [](IMeshEditor& e) { e.Extrude(1); }, 1},
      {"OverrideZero", 1, [](IMeshEditor& e) { e.OverrideExtrude(0); }, 0.001f},
      {"OverrideDistance", 1, [](IMeshEditor& e) { e.OverrideExtrude(0.5f); }, 0.5f},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Overlay().Clear();
    // The picked edge runs at x = 1. With one column that is the quad's right border, with two it
    // is the edge the quads share.
    PolyMeshComponent* mesh = Editable(Fixtures::Grid(row.columns, 1));
    Pick(*mesh, {{{1, 0, 0}, {1, 1, 0}}});
    row.command(Editor());
    // One new quad in both cases. The inner edge is selected as two values, and extruding per
    // value would give 4 faces on two columns instead of 3.
    EXPECT_EQ(mesh->Mesh().FaceCount(), row.columns + 1);
    ASSERT_EQ(Overlay().EdgesCount(), 1);
    const Edge made = Overlay().GetEdges(*mesh)->front();
    // The picked edge's midpoint is (1, 0.5, 0). OverrideExtrude(0) still moves the new edge by
    // 0.001, unlike Extrude(0) in the next test.
    EXPECT_NEAR((Midpoint(*mesh, made) - Vector3{1, 0.5f, 0}).Magnitude(), row.moved, 1e-5f);
  }
}

TEST_F(PKEdgeEditorTopologyTest, ExtrudingByZeroLeavesTheAnchorOnTheNewEdgeAndADistanceMovesItAlongItsNormal) {
  PolyMeshComponent* mesh = Editable(Fixtures::Grid(1, 1));
  Pick(*mesh, {{{1, 0, 0}, {1, 1, 0}}});
  Editor().Extrude(0);
  // With no distance the new edge lies on the old one, and the anchor is expected at its midpoint.
  ExpectNear(Overlay().LastPosition(), Midpoint(*mesh, Overlay().GetEdges(*mesh)->front()));

  // This extrudes the edge made by the first command, which is the selection now.
  Editor().Extrude(2);
  const Vector3 midpoint = Midpoint(*mesh, Overlay().GetEdges(*mesh)->front());
  // The midpoint is read after the extrusion, so it already includes the move. Anchor and centre
  // are expected a further 2 units from it along LastNormal.
  ExpectNear(Overlay().LastPosition(), midpoint + Overlay().LastNormal() * 2);
  ExpectNear(Overlay().CenterOfMass(), midpoint + Overlay().LastNormal() * 2);
}

// The first mesh leaves the selection but changed all the same: it is told, with a forced update, so that its wire,
// which stopped following it when it left, is built again.
TEST_F(PKEdgeEditorTopologyTest, ExtrusionOnTwoMeshesExtrudesBothKeepsTheLastMeshsEdgesAndTellsBoth) {
  PolyMeshComponent* first = Editable(Fixtures::Grid(1, 1));
  PolyMeshComponent* last = Editable(Fixtures::Grid(1, 1), {5, 0, 0});
  Pick(*first, {{{1, 0, 0}, {1, 1, 0}}});
  Pick(*last, {{{1, 0, 0}, {1, 1, 0}}});
  // Subscribed after both picks, so the lists hold what Extrude raises and nothing from selecting.
  const NotificationLog told({first, last});
  Editor().Extrude(1);
  EXPECT_EQ(first->Mesh().FaceCount(), 2);
  EXPECT_EQ(last->Mesh().FaceCount(), 2);
  EXPECT_EQ(Overlay().MeshesCount(), 1);
  EXPECT_EQ(Overlay().LastMesh(), last);
  // The pair is (positionsOnly, forceUpdate). Neither mesh reports a mere move, since both gained
  // a face.
  EXPECT_EQ(told.Of(0), (std::vector<std::pair<bool, bool>>{{false, true}}));
  EXPECT_EQ(told.Of(1), (std::vector<std::pair<bool, bool>>{{false, false}}));
}

// ---- Bevel and subdivide ----

// The bevel renumbers vertices (on the taller grid the faces below the edge are rebuilt at the end), so the bevelled
// edges give way to the bridge's edges, each an edge of the mesh as it is now; an open border edge bevels nothing and
// stays selected.
TEST_F(PKEdgeEditorTopologyTest, BevelSelectsTheBridgeEdgesInPlaceOfTheBevelledOnes) {
  struct Row {
    std::string name;
    int rows;
    std::pair<Vector3, Vector3> picked;
    // False for the border edge, which has a face on one side and so nothing to bevel between.
    bool bevelled;
  };
  const std::vector<Row> rows = {
      {"InnerEdge", 1, {{1, 0, 0}, {1, 1, 0}}, true},
      {"InnerEdgeOfTheUpperRow", 2, {{1, 1, 0}, {1, 2, 0}}, true},
      {"OpenBorder", 1, {{2, 0, 0}, {2, 1, 0}}, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Overlay().Clear();
    PolyMeshComponent* mesh = Editable(Fixtures::Grid(2, row.rows));
    Pick(*mesh, {row.picked});
    // A copy, because the selection is changed in place; comparing a reference with itself would
    // prove nothing.
    const std::vector<Edge> before = *Overlay().GetEdges(*mesh);
    const int faces = mesh->Mesh().FaceCount();
    Editor().Bevel(0.2f);
    if (!row.bevelled) {
      // The refusal goes to the log, and the mesh and the selection are compared with their state
      // before.
      EXPECT_TRUE(TakeLog(LogType::Log, "Cannot Bevel Open Edges"));
      EXPECT_EQ(mesh->Mesh().FaceCount(), faces);
      EXPECT_EQ(*Overlay().GetEdges(*mesh), before);
      continue;
    }
    EXPECT_GT(mesh->Mesh().FaceCount(), faces);
    const std::vector<Edge>& after = *Overlay().GetEdges(*mesh);
    // The four sides of the bridging quad. Fatal, so the loop below cannot pass over an empty or
    // partial selection.
    ASSERT_EQ(after.size(), 4u);
    std::unordered_set<Edge, Plykit::EdgeHash> existing;
    // Collected from the mesh after the bevel. An index pair left from the old numbering would be
    // missing from this set.
    for (const auto& face : mesh->Mesh().Faces()) existing.insert(face->Edges().begin(), face->Edges().end());
    for (const Edge& edge : after) {
      EXPECT_TRUE(existing.count(edge)) << edge.a << "-" << edge.b;
      // For the pick from (1, 0) to (1, 1) the four midpoints are at x = 0.8, 1.2, 1 and 1. The
      // bounds leave 0.01 on either side for rounding.
      const Vector3 midpoint = Midpoint(*mesh, edge);
      EXPECT_TRUE(midpoint.x > 0.79f && midpoint.x < 1.21f) << midpoint.x;  // the bridge between x = 0.8 and 1.2
      // The bridge's ends lie on the picked edge's ends, so for the upper row the midpoints stay
      // between y = 1 and y = 2.
      EXPECT_TRUE(midpoint.y >= row.picked.first.y && midpoint.y <= row.picked.second.y) << midpoint.y;
    }
    // No move has refreshed the overlay: the adds themselves found the mesh changed and rebuilt it.
    ExpectDrawnAsSelected(*mesh);
  }
}

TEST_F(PKEdgeEditorTopologyTest, SubdivisionReplacesACubeEdgeByItsPiecesOnBothFaces) {
  struct Row {
    std::string name;
    std::function<void(IMeshEditor&)> command;
    // Each face gets one piece more than there are new points, and two faces share the edge: 3
    // points give 2 × 4 = 8, and 512 give 2 × 513 = 1026. A refused count leaves the 2 original
    // values.
    int selected;  // sub-edges on both faces
    int newPositions;
  };
  const std::vector<Row> rows = {
      {"Once", [](IMeshEditor& e) { e.Subdivide(); }, 4, 1},
      {"Three", [](IMeshEditor& e) { e.Subdivide(3); }, 8, 3},
      {"Most", [](IMeshEditor& e) { e.Subdivide(512); }, 1026, 512},
      {"None", [](IMeshEditor& e) { e.Subdivide(0); }, 2, 0},
      {"TooMany", [](IMeshEditor& e) { e.Subdivide(513); }, 2, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Overlay().Clear();
    PolyMeshComponent* cube = Editable(Plykit::ShapeGenerator::Cube());
    const Edge picked = cube->Mesh().Faces()[0]->Edges()[0];
    // The end positions are copied before the command, since the picked indexes may mean other
    // vertices once it has run.
    const Vector3 a = cube->Mesh().Positions()[picked.a], b = cube->Mesh().Positions()[picked.b];
    Overlay().Add(*cube, Overlay().GetCoincidentEdges(*cube, std::vector<Edge>{picked}));
    row.command(Editor());
    if (row.newPositions == 0) {
      // Both counts outside 1 to 512 are refused with the same error, and the checks below then
      // find the edge whole.
      EXPECT_TRUE(TakeLog(LogType::Error, "less than 1 or greater than 512"));
    }
    EXPECT_EQ(Overlay().EdgesCount(), row.selected);
    // The pieces' ends are the edge's ends and evenly spaced points between them.
    std::vector<float> along;
    for (const Edge& edge : *Overlay().GetEdges(*cube))
      for (int end : {edge.a, edge.b}) {
        const Vector3 p = cube->Mesh().Positions()[end];
        // The cross product vanishes for a point on the line through a and b, so no piece leaves
        // the original edge.
        EXPECT_LT(Vector3::Cross(p - a, b - a).Magnitude(), 1e-5f);
        // The fraction of the way from a to b: 0 at a, 1 at b.
        const float t = Vector3::Dot(p - a, b - a) / (b - a).SqrMagnitude();
        // The two original ends are left out. The margin of 1e-4 is well under the finest spacing,
        // 1/513 or about 0.00195, so no new point is dropped with them.
        if (t > 1e-4f && t < 1 - 1e-4f) along.push_back(t);
      }
    // Sorted first, because unique compares neighbours and the predicate takes the second value to
    // be the larger. Each point turns up several times, from both pieces it joins and from both
    // faces.
    std::sort(along.begin(), along.end());
    along.erase(std::unique(along.begin(), along.end(), [](float s, float t) { return t - s < 1e-5f; }), along.end());
    ASSERT_EQ(static_cast<int>(along.size()), row.newPositions);
    for (std::size_t i = 0; i < along.size(); ++i)
      EXPECT_NEAR(along[i], static_cast<float>(i + 1) / static_cast<float>(row.newPositions + 1), 1e-5f);
  }
}

// ---- Bridge, connect, insert a loop ----

TEST_F(PKEdgeEditorTopologyTest, BridgingNeedsExactlyTwoBorderValuesOnAMesh) {
  struct Row {
    std::string name;
    int columns;
    // Cells left out of the grid. Without cell 1 of three, the edges at x = 1 and x = 2 become
    // borders that face each other across the gap.
    std::vector<int> missing;
    std::vector<std::pair<Vector3, Vector3>> picked;
    bool bridged;
  };
  // The far edge is a border too, so the second row fails on the number of edges and not on their
  // kind.
  const std::pair<Vector3, Vector3> left{{1, 0, 0}, {1, 1, 0}}, right{{2, 0, 0}, {2, 1, 0}}, far{{0, 0, 0}, {0, 1, 0}};
  const std::vector<Row> rows = {
      {"FacingBorders", 3, {1}, {left, right}, true},
      {"ThreeEdges", 3, {1}, {left, right, far}, false},
      {"OneInnerEdge", 2, {}, {left}, false},  // its two values are copies of one edge
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Overlay().Clear();
    PolyMeshComponent* mesh = Editable(Fixtures::Grid(row.columns, 1, row.missing));
    Pick(*mesh, row.picked);
    const int faces = mesh->Mesh().FaceCount();
    // Copied for the comparison after a refusal, when the selection has to be as it was.
    const std::vector<Edge> before = *Overlay().GetEdges(*mesh);
    EXPECT_EQ(Editor().BridgeEdges(), row.bridged);
    EXPECT_EQ(mesh->Mesh().FaceCount(), faces + (row.bridged ? 1 : 0));
    if (row.bridged) {
      // The bridge is the last face of the list, and its four edges replace the two that were
      // picked.
      EXPECT_EQ(*Overlay().GetEdges(*mesh), mesh->Mesh().Faces().back()->Edges());
    } else {
      EXPECT_EQ(*Overlay().GetEdges(*mesh), before);
    }
  }
}

TEST_F(PKEdgeEditorTopologyTest, ConnectingTwoSidesOfAQuadCutsItAndSelectsTheCut) {
  PolyMeshComponent* quad = Editable(Fixtures::Grid(1, 1));
  // The left and right sides of the unit quad, so the cut runs level from (0, 0.5) to (1, 0.5).
  Pick(*quad, {{{0, 0, 0}, {0, 1, 0}}, {{1, 0, 0}, {1, 1, 0}}});
  Editor().ConnectEdges();
  EXPECT_EQ(quad->Mesh().FaceCount(), 2);
  // The cut borders both halves, but one value is selected, whereas inserting a loop selects it on
  // both sides.
  ASSERT_EQ(Overlay().EdgesCount(), 1);
  const Edge cut = Overlay().GetEdges(*quad)->front();
  ExpectNear(Midpoint(*quad, cut), {0.5f, 0.5f, 0});
  // Together with the midpoint, a length of 1 shows that the cut spans the quad from side to side.
  EXPECT_NEAR((quad->Mesh().Positions()[cut.a] - quad->Mesh().Positions()[cut.b]).Magnitude(), 1, 1e-5f);
}

TEST_F(PKEdgeEditorTopologyTest, InsertingALoopCutsTheRingAcrossARowAndSelectsTheNewLoop) {
  PolyMeshComponent* row = Editable(Fixtures::Grid(3, 1));
  Pick(*row, {{{1, 0, 0}, {1, 1, 0}}});
  Editor().InsertEdgeLoop();
  // The ring through the picked upright edge crosses all three quads, and each is split into a
  // lower and an upper half.
  EXPECT_EQ(row->Mesh().FaceCount(), 6);
  EXPECT_EQ(Overlay().EdgesCount(), 6);  // once in each half of a cut quad
  for (const Edge& edge : *Overlay().GetEdges(*row)) {
    // Both ends at half height: the cuts join the middles of the upright edges.
    EXPECT_NEAR(row->Mesh().Positions()[edge.a].y, 0.5f, 1e-5f);
    EXPECT_NEAR(row->Mesh().Positions()[edge.b].y, 0.5f, 1e-5f);
  }
}

TEST_F(PKEdgeEditorTopologyTest, AFailedLoopInsertionIsLoggedAndLeavesTheMesh) {
  PolyMeshComponent* row = Editable(Fixtures::Grid(3, 1));
  Pick(*row, {{{3, 0, 0}, {3, 1, 0}}});
  // The selected edge's vertices go with the last face: the selection no longer fits the mesh.
  Plykit::DeleteFaces(row->Mesh(), std::vector<int>{2});
  // Here the failure is caught and logged. The commands in the next test let an exception through
  // for the same stale selection.
  Editor().InsertEdgeLoop();
  EXPECT_TRUE(TakeLog(LogType::Log, "Error inserting edge loop"));
  // Two faces are what the deletion left, so the failed command changed nothing itself.
  EXPECT_EQ(row->Mesh().FaceCount(), 2);
  EXPECT_EQ(Overlay().EdgesCount(), 1);
}

TEST_F(PKEdgeEditorTopologyTest, ASelectionTheMeshNoLongerHasIsRefusedBeforeAnythingChanges) {
  const std::vector<std::pair<std::string, std::function<void(IMeshEditor&)>>> commands = {
      {"Bevel", [](IMeshEditor& e) { e.Bevel(0.1f); }},
      {"Subdivide", [](IMeshEditor& e) { e.Subdivide(); }},
      {"ConnectEdges", [](IMeshEditor& e) { e.ConnectEdges(); }},
  };
  for (const auto& [name, command] : commands) {
    SCOPED_TRACE(name);
    Overlay().Clear();
    PolyMeshComponent* row = Editable(Fixtures::Grid(3, 1));
    Pick(*row, {{{3, 0, 0}, {3, 1, 0}}});
    // Deleted directly on the mesh, without the editor, so the overlay keeps an edge whose
    // vertices are gone.
    Plykit::DeleteFaces(row->Mesh(), std::vector<int>{2});  // the selected edge's vertices go with the face
    EXPECT_THROW(command(Editor()), VornEngine::ArgumentOutOfRangeException);
    // The counts are checked after the throw: the command has to find the bad edge before it
    // touches faces or selection.
    EXPECT_EQ(row->Mesh().FaceCount(), 2);
    EXPECT_EQ(Overlay().EdgesCount(), 1);
  }
}

// ---- Remove a loop ----

TEST_F(PKEdgeEditorTopologyTest, RemovingALoopMergesTheFacesOnBothSidesAndKeepsTheirUVs) {
  PolyMeshComponent* grid = Editable(Fixtures::Grid(3, 3));
  Plykit::PolyMesh& poly = grid->Mesh();
  std::vector<VornEngine::Vector2> uvs;
  // The coordinates are a fixed function of position. After the removal each corner's expected
  // value can be worked out from where it is, whatever its new index.
  for (const Vector3& p : poly.Positions()) uvs.push_back({p.x * 0.25f, p.y * 0.5f});
  poly.SetTextures(uvs);
  // Set on every face, so a merged face has to carry the flag over.
  for (const auto& face : poly.Faces()) face->SetManualUV(true);
  Pick(*grid, {{{1, 1, 0}, {1, 2, 0}}});

  EXPECT_TRUE(Editor().RemoveEdgeLoop());
  // The loop at x = 1 has three edges, one per row. Each merges the faces left and right of it, so
  // 9 faces become 6.
  EXPECT_EQ(poly.FaceCount(), 6);
  for (const auto& face : poly.Faces()) {
    EXPECT_TRUE(face->ManualUV());
    for (int v : face->DistinctIndexes()) {
      const Vector3 p = poly.Positions()[v];
      // Merged faces reach from x = 0 to x = 2, so no corner at x = 1 may remain.
      EXPECT_NE(p.x, 1) << "a corner of the loop is left";
      EXPECT_EQ(poly.Textures()[v], (VornEngine::Vector2{p.x * 0.25f, p.y * 0.5f}));
    }
  }
  // The mesh stays listed with no edges.
  EXPECT_FALSE(Editor().HasSelection());
  const IMeshEditor::Selection selection = Editor().GetSelection();
  ASSERT_NE(selection, nullptr);
  ASSERT_EQ(selection->SelectedEdges.size(), 1u);
  EXPECT_TRUE(selection->SelectedEdges.Find(grid->SceneObject())->get()->empty());
}

// Only the last mesh stays listed; the first, changed too, is told with a forced update.
TEST_F(PKEdgeEditorTopologyTest, RemovingLoopsOnTwoMeshesTellsTheMeshThatLeftTheSelection) {
  PolyMeshComponent* first = Editable(Fixtures::Grid(3, 3));
  PolyMeshComponent* last = Editable(Fixtures::Grid(3, 3), {5, 0, 0});
  // One value per mesh instead of Pick's two; the loop is found from it all the same.
  Overlay().Add(*first, std::vector<Edge>{EdgeAt(*first, {1, 1, 0}, {1, 2, 0})});
  Overlay().Add(*last, std::vector<Edge>{EdgeAt(*last, {1, 1, 0}, {1, 2, 0})});
  const NotificationLog told({first, last});
  EXPECT_TRUE(Editor().RemoveEdgeLoop());
  EXPECT_EQ(first->Mesh().FaceCount(), 6);
  EXPECT_EQ(last->Mesh().FaceCount(), 6);
  EXPECT_EQ(Overlay().Meshes(), std::vector<PolyMeshComponent*>{last});
  EXPECT_EQ(told.Of(0), (std::vector<std::pair<bool, bool>>{{false, true}}));
  EXPECT_EQ(told.Of(1), (std::vector<std::pair<bool, bool>>{{false, false}}));
}

TEST_F(PKEdgeEditorTopologyTest, ALoopRemovalThatCannotRunChangesNothingAndAnswersFalse) {
  struct Row {
    std::string name;
    // A function and not a ready mesh, so each row is built and selected after the overlay has
    // been cleared. It returns the meshes whose face counts must stay the same.
    std::function<std::vector<PolyMeshComponent*>()> setUp;
    std::string toast;
  };
  const std::vector<Row> rows = {
      {"NoEdge",  // listed with no edges, as a removal leaves it
       [this] {
         PolyMeshComponent* grid = Editable(Fixtures::Grid(3, 3));
         Overlay().Add(*grid, std::vector<Edge>{});
         return std::vector{grid};
       },
       ""},
      {"TwoEdges",
       [this] {
         PolyMeshComponent* grid = Editable(Fixtures::Grid(3, 3));
         // Two different edges, each with its copy. Two copies of one edge are accepted, as the
         // successful removal above shows.
         Pick(*grid, {{{1, 0, 0}, {1, 1, 0}}, {{2, 0, 0}, {2, 1, 0}}});
         return std::vector{grid};
       },
       "Please select only one edge"},
      {"ShortLoop",
       [this] {
         PolyMeshComponent* quad = Editable(Fixtures::Grid(1, 1));
         Pick(*quad, {{{1, 0, 0}, {1, 1, 0}}});
         return std::vector{quad};
       },
       "No edge loop found"},
      {"NonManifoldEdge",  // a second face over the cell right of the loop's middle edge
       [this] {
         PolyMeshComponent* grid = Editable(GridWith({{{1, 1, 0}, {1, 2, 0}, {2, 2, 0}, {2, 1, 0}}}));
         // The picked edge is the lowest of the loop and has ordinary neighbours; the extra face
         // lies on the middle one. The refusal therefore depends on looking at the whole loop.
         Pick(*grid, {{{1, 0, 0}, {1, 1, 0}}});
         return std::vector{grid};
       },
       "Cannot remove an edge loop through non-manifold geometry"},
      {"FaceOnTwoLoopEdgesOfTheLastMesh",  // a sliver along two loop edges; merged once, it is gone for the second
       [this] {
         PolyMeshComponent* grid = Editable(Fixtures::Grid(3, 3));
         // The sliver's corners (1, 0), (1, 1) and (1, 2) give it two sides on the loop at x = 1.
         PolyMeshComponent* sliver = Editable(GridWith({{{1, 0, 0}, {1, 1, 0}, {1, 2, 0}, {1.5f, 1, 0}}}), {5, 0, 0});
         Overlay().Add(*grid, std::vector<Edge>{EdgeAt(*grid, {1, 1, 0}, {1, 2, 0})});
         // Picked at the top of the loop, where the sliver does not reach.
         Overlay().Add(*sliver, std::vector<Edge>{EdgeAt(*sliver, {1, 2, 0}, {1, 3, 0})});
         return std::vector{grid, sliver};
       },
       "Cannot remove an edge loop through non-manifold geometry"},
      {"ShortLoopOnTheLastMesh",  // the first mesh's loop would be removable
       [this] {
         PolyMeshComponent* grid = Editable(Fixtures::Grid(3, 3));
         PolyMeshComponent* quad = Editable(Fixtures::Grid(1, 1), {5, 0, 0});
         // This mesh is added first, so a command that worked mesh by mesh would already have
         // changed it when the second one is refused.
         Overlay().Add(*grid, std::vector<Edge>{EdgeAt(*grid, {1, 1, 0}, {1, 2, 0})});
         Pick(*quad, {{{1, 0, 0}, {1, 1, 0}}});
         return std::vector{grid, quad};
       },
       "No edge loop found"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Overlay().Clear();
    const std::vector<PolyMeshComponent*> meshes = row.setUp();
    std::vector<int> faces;
    for (PolyMeshComponent* mesh : meshes) faces.push_back(mesh->Mesh().FaceCount());
    // The number of edges is taken before the command, since a refusal has to leave the selection
    // too.
    const int edges = Overlay().EdgesCount();
    EXPECT_FALSE(Editor().RemoveEdgeLoop());
    EXPECT_EQ(Shown(), row.toast);
    for (std::size_t i = 0; i < meshes.size(); ++i) EXPECT_EQ(meshes[i]->Mesh().FaceCount(), faces[i]);
    EXPECT_EQ(Overlay().EdgesCount(), edges);
  }
}

// ---- Fill holes and make faces ----

TEST_F(PKEdgeEditorTopologyTest, FillingAWhollySelectedHoleMakesAFaceLikeItsNeighbours) {
  // Four edges close the border and are filled; three leave it open and are refused.
  for (const int selected : {4, 3}) {
    SCOPED_TRACE(selected);
    Overlay().Clear();
    PolyMeshComponent* cube = OpenCube(selected);
    // Copied before the command: the border stays selected whether or not a face is made.
    const std::vector<Edge> border = *Overlay().GetEdges(*cube);

    const bool filled = selected == 4;
    EXPECT_EQ(Editor().FillHoles(), filled);
    ASSERT_EQ(cube->Mesh().FaceCount(), filled ? 6 : 5);
    EXPECT_EQ(*Overlay().GetEdges(*cube), border);
    if (!filled) continue;
    const auto& made = cube->Mesh().Faces().back();
    // The new face becomes the mesh's face selection, while the overlay keeps the edges.
    EXPECT_EQ(cube->Mesh().SelectedFaces(), Plykit::FaceList{made});
    EXPECT_EQ(made->SubmeshIndex(), 2);
    EXPECT_EQ(made->Uv(), TurnedProjection());
    // Both normals are of unit length, so a face wound the wrong way would give about -1.
    EXPECT_GT(Vector3::Dot(Plykit::FaceNormal(cube->Mesh(), *made), missingNormal), 0.99f) << "faces outward";
    // A move's positions-only refresh meets the changed mesh and draws it in full.
    Editor().SetPosition(Editor().Position() + Vector3{0, 0.5f, 0});
    ExpectDrawnAsSelected(*cube);
  }
}

TEST_F(PKEdgeEditorTopologyTest, MakingFacesBridgesElseFillsElseSpansTheSelectedEnds) {
  struct Row {
    std::string name;
    std::function<PolyMeshComponent*()> setUp;
    // Whether any face was made, which is what MakeFaces answers.
    bool made;
    int faces;
    // Bridging replaces the selection by the new face's edges; filling and spanning leave it.
    bool selectionKept;
  };
  const std::vector<Row> rows = {
      {"Bridge",
       [this] {
         // Two faces remain without the middle cell, and the bridge makes the third.
         PolyMeshComponent* mesh = Editable(Fixtures::Grid(3, 1, {1}));
         Pick(*mesh, {{{1, 0, 0}, {1, 1, 0}}, {{2, 0, 0}, {2, 1, 0}}});
         return mesh;
       },
       true, 3, false},
      {"FillHole", [this] { return OpenCube(4); }, true, 6, true},
      {"SpanEnds", [this] { return OpenCube(3); }, true, 6, true},
      {"Nothing",
       [this] {
         PolyMeshComponent* quad = Editable(Fixtures::Grid(1, 1));
         // One edge has two ends, too few for a face, so every attempt fails and the quad stays
         // alone.
         Pick(*quad, {{{1, 0, 0}, {1, 1, 0}}});
         return quad;
       },
       false, 1, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Overlay().Clear();
    PolyMeshComponent* mesh = row.setUp();
    const std::vector<Edge> before = *Overlay().GetEdges(*mesh);
    EXPECT_EQ(Editor().MakeFaces(), row.made);
    EXPECT_EQ(mesh->Mesh().FaceCount(), row.faces);
    EXPECT_EQ(*Overlay().GetEdges(*mesh) == before, row.selectionKept);
    // Picks out the rows built by OpenCube, whose faces are in slot 2. The bridge row is on a
    // plain grid and makes no claim about slots.
    if (row.made && row.selectionKept) {
      EXPECT_EQ(mesh->Mesh().Faces().back()->SubmeshIndex(), 2) << "the made face takes its neighbour's slot";
    }
  }
}

// ---- Notification and no selection ----

TEST_F(PKEdgeEditorTopologyTest, ShapeChangingCommandsNotifyTheMeshOnceAndTheOthersNever) {
  struct Row {
    std::string name;
    std::function<void(IMeshEditor&)> command;
    // Expected for the one inner edge selected below, not for each selection the command could
    // meet.
    int notified;
  };
  const std::vector<Row> rows = {
      {"Extrude", [](IMeshEditor& e) { e.Extrude(1); }, 1},
      {"Bevel", [](IMeshEditor& e) { e.Bevel(0.2f); }, 1},
      {"Subdivide", [](IMeshEditor& e) { e.Subdivide(); }, 1},
      {"InsertEdgeLoop", [](IMeshEditor& e) { e.InsertEdgeLoop(); }, 1},
      {"RemoveEdgeLoop", [](IMeshEditor& e) { e.RemoveEdgeLoop(); }, 1},
      {"BridgeEdges", [](IMeshEditor& e) { e.BridgeEdges(); }, 0},
      {"ConnectEdges", [](IMeshEditor& e) { e.ConnectEdges(); }, 0},
      {"FillHoles", [](IMeshEditor& e) { e.FillHoles(); }, 0},
      {"MakeFaces", [](IMeshEditor& e) { e.MakeFaces(); }, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Overlay().Clear();
    PolyMeshComponent* grid = Editable(Fixtures::Grid(3, 3));
    // An inner edge of the middle row: it has faces on both sides for the bevel and a removable
    // loop through it.
    Pick(*grid, {{{1, 1, 0}, {1, 2, 0}}});
    int notified = 0;
    // Declared after the counter it writes to, so it is disconnected first, and subscribed after
    // the pick, so selecting is not counted.
    const VornEngine::ScopedConnection connection =
        grid->SceneObject()->GetComponent<PKMesh>()->Changed.Subscribe([&](bool positionsOnly, bool forceUpdate) {
          EXPECT_FALSE(positionsOnly);
          EXPECT_FALSE(forceUpdate);
          ++notified;
        });
    row.command(Editor());
    EXPECT_EQ(notified, row.notified);
  }
}

TEST_F(PKEdgeEditorTopologyTest, WithoutASelectedMeshNothingHappensAndEveryAnswerIsFalse) {
  // Present in the scene but not selected, so a command that reached for it anyway would show in
  // its face count.
  PolyMeshComponent* quad = Editable(Fixtures::Grid(1, 1));
  Editor().Extrude(1);
  Editor().OverrideExtrude(0);
  Editor().Bevel(0.1f);
  Editor().Subdivide();
  Editor().ConnectEdges();
  Editor().InsertEdgeLoop();
  EXPECT_FALSE(Editor().BridgeEdges());
  EXPECT_FALSE(Editor().FillHoles());
  EXPECT_FALSE(Editor().MakeFaces());
  EXPECT_FALSE(Editor().RemoveEdgeLoop());
  EXPECT_EQ(quad->Mesh().FaceCount(), 1);
  // None of the commands may add a mesh to the selection by itself.
  EXPECT_EQ(Overlay().MeshesCount(), 0);
  EXPECT_EQ(Shown(), "");
}

}  // namespace
}  // namespace Arbelt::PlykitIntegration
