/*
 * Exercises the edge editor through taps, selection records, move and scale tools, handle modes
 * and saved states. Neighbouring quads keep their own vertices, so an inner edge exists once per
 * face. Taps widen to both copies, while selections set directly keep just the edges given. The
 * tests follow that difference through the overlay's counts, the returned records and the mesh
 * positions.
 */
#include <gtest/gtest.h>

#include <vector>

#include "mesh_editors/tests/ElementEditorTest.h"

namespace Arbelt::PlykitIntegration {
namespace {

using Plykit::Edge;
using Plykit::PolyMeshComponent;
using VornEngine::Quaternion;
using VornEngine::Vector3;

class PKEdgeEditorTest : public Fixtures::EdgeEditorTest {
 protected:
  // Takes a world point and turns it into the screen point that Select expects.
  IMeshEditor::Selection Tap(Vector3 world, bool shift = false) {
    return Editor().Select(camera, ScreenOf(world), shift, false, true);
  }
  static std::size_t Count(const MeshSelection::EdgeMap& map, const PolyMeshComponent* mesh) {
    const auto* list = map.Find(mesh->SceneObject());
    // 99 stands for a missing entry. No test expects it, so a mesh absent from the record can't
    // pass for one with an empty list.
    return list ? (*list)->size() : 99;
  }
  // The edge of face f whose midpoint lies at the local point.
  static Edge EdgeAt(const PolyMeshComponent& mesh, int f, Vector3 midpoint) {
    for (const Edge& edge : mesh.Mesh().Faces()[f]->Edges())
      if ((PKEdgeSelection::GetPosition(mesh, edge) - midpoint).Magnitude() < 1e-5f) return edge;
    // No edge of a mesh has negative ends, so a failed search matches nothing.
    return {-1, -1};
  }
};

// Each tap lies 0.03 from the wanted edge and at least 0.3 from the quad's horizontal edges, so
// the nearest edge is clear.
TEST_F(PKEdgeEditorTest, TapsTakeAnInnerEdgeWithItsCopyAndReduceOrRemoveIt) {
  PolyMeshComponent* row = Editable(Fixtures::Grid(2, 1));
  auto inner = Tap({0.97f, 0.3f, 0});  // the edge x = 1, owned by both quads
  ASSERT_NE(inner, nullptr);
  EXPECT_EQ(Count(inner->SelectedEdges, row), 2u);
  EXPECT_EQ(Overlay().EdgesCount(), 2);
  ExpectNear(Editor().Position(), {1, 0.5f, 0});

  auto border = Tap({0.03f, 0.3f, 0}, true);  // the border edge x = 0: one edge only
  EXPECT_EQ(Count(border->SelectedEdges, row), 1u);
  EXPECT_EQ(Overlay().EdgesCount(), 3);

  auto reduced = Tap({0.97f, 0.3f, 0});  // selected, no shift: the others go, the pair stays
  ASSERT_NE(reduced, nullptr);
  EXPECT_EQ(Count(reduced->SelectedEdges, row), 2u);
  EXPECT_EQ(Count(reduced->UnselectedEdges, row), 1u);
  EXPECT_EQ(Overlay().EdgesCount(), 2);
  EXPECT_NE(Tap({0.97f, 0.3f, 0}), nullptr);  // a record even when the pair was all there was

  auto removed = Tap({0.97f, 0.3f, 0}, true);
  EXPECT_EQ(Count(removed->UnselectedEdges, row), 2u);
  EXPECT_FALSE(Editor().HasSelection());
  // This point goes in as screen coordinates, not through ScreenOf. It reaches no edge, and the
  // result is null instead of an empty record.
  EXPECT_EQ(Editor().Select(camera, Vector3{5, 5, 0}, false, false, true), nullptr);
}

TEST_F(PKEdgeEditorTest, SelectionsRoundTripUnwidenedAndClearListsWhatWasSelected) {
  PolyMeshComponent* row = Editable(Fixtures::Grid(2, 1));
  EXPECT_EQ(Editor().ClearSelection(), nullptr);
  const Edge edge = EdgeAt(*row, 0, {1, 0.5f, 0});
  auto wanted = std::make_shared<MeshSelection>();
  wanted->SelectedEdges.Set(row->SceneObject(), std::make_shared<std::vector<Edge>>(std::vector<Edge>{edge}));
  // The edge has a copy on face 1, but the list read back must hold only the one that was set.
  Editor().SetSelection(wanted);
  auto read = Editor().GetSelection();
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(**read->SelectedEdges.Find(row->SceneObject()), std::vector<Edge>{edge});
  auto cleared = Editor().ClearSelection();
  ASSERT_NE(cleared, nullptr);
  EXPECT_EQ(Count(cleared->UnselectedEdges, row), 1u);
  EXPECT_TRUE(cleared->SelectedEdges.empty());
  EXPECT_EQ(Editor().GetSelection(), nullptr);
}

TEST_F(PKEdgeEditorTest, AMoveCarriesTheEdgeAndItsCopyOntoTheTarget) {
  PolyMeshComponent* row = Editable(Fixtures::Grid(2, 1), {0, 0, 0});
  row->Transform()->SetLocalScale({2, 2, 2});
  // With scale 2, world x = 1.94 is local 0.97, close to the shared edge at local x = 1.
  Tap({1.94f, 0.6f, 0});  // the shared edge, at world x = 2
  const Vector3 start = Editor().Position();
  Editor().SetPosition(start + Vector3(0, 0, 1));
  ExpectNear(Editor().Position(), start + Vector3(0, 0, 1));
  int lifted = 0;
  for (const Vector3& p : row->Mesh().Positions()) lifted += p.z != 0 ? 1 : 0;
  EXPECT_EQ(lifted, 4);  // both ends on both quads
  // All selected ends moved by the same amount, so the selection stays flat in z.
  EXPECT_EQ(Editor().GetBounds().z, 0.0f);
}

TEST_F(PKEdgeEditorTest, ScalingByZeroCollapsesTheEndsOntoThePivotAndBoundsIgnoreRotation) {
  PolyMeshComponent* row = Editable(Fixtures::Grid(2, 1), {3, 0, 0});
  row->Transform()->SetRotation(Quaternion::Euler(0, 0, 90));
  Overlay().Add(*row, std::vector<Edge>{EdgeAt(*row, 0, {0.5f, 0, 0}), EdgeAt(*row, 1, {2, 0.5f, 0})});
  // The edges span x from 0 to 2 and y from 0 to 1 in local space. Measured in world space after
  // the quarter turn, the size would be (1, 2, 0).
  ExpectNear(Editor().GetBounds(), {2, 1, 0});
  Editor().SetCenterMode(true);
  // The pivot is read before scaling, as the ends are then compared with it in world space.
  const Vector3 pivot = Editor().Position();
  Editor().ScaleTool(Vector3::zero, Quaternion::identity);
  for (const Edge& edge : *Overlay().GetEdges(*row)) {
    ExpectNear(row->Transform()->TransformPoint(row->Mesh().Positions()[edge.a]), pivot);
    ExpectNear(row->Transform()->TransformPoint(row->Mesh().Positions()[edge.b]), pivot);
  }
}

TEST_F(PKEdgeEditorTest, HandlesFollowTheModesAndStateKeepsTheSelection) {
  PolyMeshComponent* quad = Editable(Fixtures::Grid(1, 1));
  quad->Transform()->SetRotation(Quaternion::Euler(0, 40, 0));
  Overlay().Add(*quad, quad->Mesh().Faces()[0]->Edges());
  // Without a mode set, the handle takes its rotation from the selected vertices. Centre mode
  // takes the object's rotation instead.
  EXPECT_EQ(Editor().Rotation(), quad->HandleRotation(quad->Mesh().Faces()[0]->DistinctIndexes()));
  Editor().SetCenterMode(true);
  EXPECT_EQ(Editor().Rotation(), quad->Transform()->Rotation());
  // Centre mode is still on here, so global mode must win over it.
  Editor().SetGlobalMode(true);
  EXPECT_EQ(Editor().Rotation(), Quaternion::identity);
  EXPECT_EQ(Editor().Normal(), Vector3::forward);
  EXPECT_TRUE(Editor().HasAllConnectedSelected());

  const auto state = Editor().GetState(false);
  Editor().SetPosition(Editor().Position() + Vector3(0, 1, 0));
  Editor().SetState(state);
  EXPECT_EQ(Overlay().EdgesCount(), 4);
  Editor().RotateTool(Quaternion::Euler(0, 0, 90));
  ExpectLog(VornEngine::LogType::Warning, "RotateTool");
}

// Undoing an extrude restores the mesh under the extruded edges' selection: edges the restored mesh no longer has are
// dropped instead of being read.
TEST_F(PKEdgeEditorTest, AStateRestoredUnderASelectionOfAnotherTopologyKeepsOnlyEdgesTheMeshHas) {
  PolyMeshComponent* quad = Editable(Fixtures::Grid(1, 1));
  Overlay().Add(*quad, std::vector<Plykit::Edge>{quad->Mesh().Faces()[0]->Edges()[0]});
  const auto state = Editor().GetState(false);
  const int vertices = quad->Mesh().VertexCount();
  Editor().Extrude(0.5f);
  // Without new vertices no selected edge could fall out of range, and the checks below would
  // prove nothing.
  ASSERT_GT(quad->Mesh().VertexCount(), vertices);
  Editor().SetState(state);
  EXPECT_EQ(quad->Mesh().VertexCount(), vertices);
  const std::vector<Plykit::Edge>* kept = Overlay().GetEdges(*quad);
  // The list is null when no edge was kept, and an empty one then takes its place. The conditional
  // yields a temporary vector, which the loop keeps alive until it ends.
  for (const Plykit::Edge& edge : kept ? *kept : std::vector<Plykit::Edge>{}) {
    EXPECT_LT(edge.a, vertices);
    EXPECT_LT(edge.b, vertices);
  }
}

}  // namespace
}  // namespace Arbelt::PlykitIntegration
