/*
 * Drives a face editor through taps, index and material selections, moves, turns and scales, and
 * checks two things: the record a call returns and the selection that Overlay() holds afterwards.
 * The fixture supplies both, along with Editable() for the meshes and the camera the taps look
 * through. Many tests put faces straight into Overlay(), so that only the editor call that follows
 * is under test. A tap that leaves the selection as it is returns null instead of a record. Handle
 * positions are in world space, while mesh vertices are local.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "mesh_editors/tests/ElementEditorTest.h"
#include "platform/engine/Debug.h"
#include "platform/graphics/Renderer.h"
#include "platform/plykit/MeshQueries.h"
#include "platform/plykit/ShapeGenerator.h"

namespace Arbelt::PlykitIntegration {
namespace {

using Plykit::PolyMeshComponent;
using VornEngine::Quaternion;
using VornEngine::Vector3;

class PKFaceEditorTest : public Fixtures::FaceEditorTest {
 protected:
  // Taps off the quads' diagonals: a ray exactly along a triangle edge may slip between the two triangles.
  IMeshEditor::Selection Tap(Vector3 world, bool shift = false) {
    // For a tap at local (0.5, 0.5) of a unit quad the ray goes through (0.3, 0.6), which is
    // neither on y = x nor on x + y = 1, so it misses both possible diagonals. The offset is in
    // world units, so these numbers hold for unscaled, unrotated quads.
    return Editor().Select(camera, ScreenOf(world + Vector3(-0.2f, 0.1f, 0)), shift, false, true);
  }
  // The record's list for the mesh; {-1} when the record or the entry is missing.
  static std::vector<int> Selected(const IMeshEditor::Selection& record, const PolyMeshComponent* mesh) {
    return Entry(record ? &record->SelectedFaces : nullptr, mesh);
  }
  static std::vector<int> Unselected(const IMeshEditor::Selection& record, const PolyMeshComponent* mesh) {
    return Entry(record ? &record->UnselectedFaces : nullptr, mesh);
  }
  // -1 is no face index, so a missing entry fails a comparison with any expected list, the empty
  // one included, and tests need no null check before comparing.
  static std::vector<int> Entry(const MeshSelection::IndexMap* map, const PolyMeshComponent* mesh) {
    const auto* list = map ? map->Find(mesh->SceneObject()) : nullptr;
    return list ? **list : std::vector<int>{-1};
  }
  static Vector3 Centre(const PolyMeshComponent& mesh, int face) {
    return mesh.Transform()->TransformPoint(Plykit::FaceCenter(mesh.Mesh(), *mesh.Mesh().Faces()[face]));
  }
};

TEST_F(PKFaceEditorTest, TapsSelectReplaceAddAndReduce) {
  // The quads are one unit wide, so left covers x from -3 to -1 and right from 1 to 3; a tap at x
  // = -1.5 means left's face 1 and one at 2.5 right's face 1.
  PolyMeshComponent* left = Editable(Fixtures::Grid(2, 1), {-3, 0, 0}, "Left");
  PolyMeshComponent* right = Editable(Fixtures::Grid(2, 1), {1, 0, 0}, "Right");

  auto first = Tap({-2.5f, 0.5f, 0});
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(Selected(first, left), std::vector<int>{0});
  EXPECT_TRUE(first->UnselectedFaces.empty());

  auto replaced = Tap({1.5f, 0.5f, 0});  // no shift: the new face replaces the old one
  EXPECT_EQ(Selected(replaced, right), std::vector<int>{0});
  EXPECT_EQ(Unselected(replaced, left), std::vector<int>{0});
  EXPECT_FALSE(Overlay().IsSelected(*left, 0));

  Tap({2.5f, 0.5f, 0}, true);
  Tap({-1.5f, 0.5f, 0}, true);
  EXPECT_EQ(Overlay().FacesCount(), 3);
  auto reduced = Tap({1.5f, 0.5f, 0});  // selected, no shift: the mesh's other faces go, other meshes stay
  EXPECT_EQ(Selected(reduced, right), std::vector<int>{0});
  EXPECT_EQ(Overlay().GetFaces(*right), std::vector<int>{0});
  EXPECT_EQ(Overlay().GetFaces(*left), std::vector<int>{1});

  auto removed = Tap({-1.5f, 0.5f, 0}, true);
  EXPECT_EQ(Unselected(removed, left), std::vector<int>{1});
  EXPECT_EQ(Tap({1.5f, 0.5f, 0}), nullptr);  // the only selected face stays as it is
  EXPECT_TRUE(Overlay().IsSelected(*right, 0));
  EXPECT_EQ(Editor().Select(camera, Vector3{5, 5, 0}, false, false, true), nullptr);
}

TEST_F(PKFaceEditorTest, ATapBesideAThinObjectReachesItThroughTheOffsetRing) {
  // A sliver 0.02 wide: the ring's first offset, straight up by 720 / 30 pixels, lands on it.
  Plykit::PolyMesh sliver = Fixtures::Grid(1, 1);
  std::vector<Vector3> positions = sliver.Positions();
  for (Vector3& p : positions) p.y *= 0.02f;
  sliver.SetPositions(positions);
  sliver.Refresh();
  PolyMeshComponent* thin = Editable(std::move(sliver));
  const Vector3 onIt = ScreenOf({0.5f, 0.01f, 0});
  // Aims 24 pixels below the sliver's middle, so the direct ray misses and a retry 24 higher comes
  // back to the middle.
  auto record = Editor().Select(camera, onIt - Vector3(0, 24, 0), false, false, true);
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(Selected(record, thin), std::vector<int>{0});
}

TEST_F(PKFaceEditorTest, SelectionsRoundTripAndClearListsWhatWasSelected) {
  PolyMeshComponent* grid = Editable(Fixtures::Grid(3, 1));
  EXPECT_NE(Editor().ClearSelection(), nullptr);  // an empty record, not null
  EXPECT_EQ(Editor().GetSelection(), nullptr);

  auto wanted = std::make_shared<MeshSelection>();
  // The list is out of face order, so the comparisons below also show that the selection order is
  // kept when it is set, read and cleared.
  wanted->SelectedFaces.Set(grid->SceneObject(), std::make_shared<std::vector<int>>(std::vector<int>{2, 0}));
  Editor().SetSelection(wanted);
  auto read = Editor().GetSelection();
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(Selected(read, grid), (std::vector<int>{2, 0}));

  auto cleared = Editor().ClearSelection();
  EXPECT_EQ(Unselected(cleared, grid), (std::vector<int>{2, 0}));
  EXPECT_FALSE(Editor().HasSelection());

  // The same record worked above; once the mesh is marked as destroyed, setting it selects
  // nothing.
  grid->SceneObject()->GetComponent<PKMesh>()->SetIsMarkedAsDestroyed(true);
  Editor().SetSelection(wanted);
  EXPECT_FALSE(Editor().HasSelection());
  Editor().SetSelection(nullptr);
  EXPECT_EQ(Editor().GetSelection(), nullptr);
}

TEST_F(PKFaceEditorTest, MaterialSelectionAddsOnlyNewFacesAndUnselectionOnlySelectedOnes) {
  PolyMeshComponent* grid = Editable(Fixtures::Grid(3, 1));
  // All three faces draw with this one material, so selecting by it reaches the whole grid: face 1
  // is selected already, and the record names just 0 and 2.
  const VornEngine::Material* material = grid->Renderer()->SharedMaterials()[0];
  Overlay().Add(*grid, 1);
  auto added = Editor().Select(material);
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(Selected(added, grid), (std::vector<int>{0, 2}));
  EXPECT_EQ(Editor().Select(material), nullptr);

  // With 2 taken off, 0 and 1 remain. The record lists them as 0, 1 although 1 was selected first.
  Overlay().Remove(*grid, 2);
  auto removed = Editor().Unselect(material);
  ASSERT_NE(removed, nullptr);
  EXPECT_EQ(Unselected(removed, grid), (std::vector<int>{0, 1}));
  EXPECT_FALSE(Editor().HasSelection());
  EXPECT_EQ(Editor().Unselect(material), nullptr);
}

TEST_F(PKFaceEditorTest, SelectIndexTogglesOrKeepsOneFaceAndIgnoresUnknownMeshes) {
  PolyMeshComponent* a = Editable(Fixtures::Grid(2, 1), {-3, 0, 0});
  PolyMeshComponent* b = Editable(Fixtures::Grid(2, 1), {1, 0, 0});
  Overlay().Add(*a, 0);
  Overlay().Add(*b, 0);
  // No mesh has index 5. The call asks for a replacing selection, so the count of 2 shows that a
  // bad index does not clear what was selected.
  Editor().SelectIndex(5, 0, -1, -1, false);
  EXPECT_EQ(Overlay().FacesCount(), 2);
  Editor().SelectIndex(1, 1, -1, -1, true);
  EXPECT_EQ(Overlay().GetFaces(*b), (std::vector<int>{0, 1}));
  Editor().SelectIndex(1, 1, -1, -1, true);
  EXPECT_EQ(Overlay().GetFaces(*b), std::vector<int>{0});
  // With the last argument false the named face becomes the whole selection: a's face 0 goes and b
  // is emptied.
  Editor().SelectIndex(0, 1, -1, -1, false);
  EXPECT_EQ(Overlay().GetFaces(*a), std::vector<int>{1});
  EXPECT_TRUE(Overlay().GetFaces(*b).empty());
}

TEST_F(PKFaceEditorTest, ModifySelectionTakesOrDropsEveryFaceOfOneObject) {
  PolyMeshComponent* a = Editable(Fixtures::Grid(2, 1), {-3, 0, 0});
  PolyMeshComponent* b = Editable(Fixtures::Grid(3, 1), {1, 0, 0});
  Overlay().Add(*a, 0);
  // The second argument selects or drops the object's faces; the third, when true, also clears the
  // other meshes, as the fall from two meshes to one below shows.
  Editor().ModifySelection(b->SceneObject(), true, false);
  EXPECT_EQ(Overlay().GetFaces(*b), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(Overlay().MeshesCount(), 2);
  Editor().ModifySelection(b->SceneObject(), true, true);
  EXPECT_EQ(Overlay().MeshesCount(), 1);
  // Only meshes that hold a selection count: a has nothing selected, and all three faces of b are.
  EXPECT_TRUE(Editor().HasAllConnectedSelected());
  Editor().ModifySelection(b->SceneObject(), false, false);
  EXPECT_EQ(Overlay().MeshesCount(), 0);
  Editor().ModifySelection(camera->SceneObject(), true, false);  // no mesh on the object: nothing
  EXPECT_FALSE(Editor().HasSelection());
}

TEST_F(PKFaceEditorTest, PositionNormalAndRotationFollowTheModes) {
  PolyMeshComponent* a = Editable(Fixtures::Grid(1, 1), {-3, 0, 0});
  PolyMeshComponent* b = Editable(Fixtures::Grid(1, 1), {1, 0, 0});
  b->Transform()->SetRotation(Quaternion::Euler(0, 30, 0));
  Overlay().Add(*a, 0);
  Overlay().Add(*b, 0);
  ExpectNear(Editor().Position(), Centre(*b, 0));
  EXPECT_EQ(Editor().Target(), b->SceneObject());
  Editor().SetCenterMode(true);
  ExpectNear(Editor().Position(), (Centre(*a, 0) + Centre(*b, 0)) / 2.0f);
  // In centre mode over two meshes no single object's axes apply, so the handle falls back to the
  // world's axes.
  EXPECT_EQ(Editor().Normal(), Vector3::forward);
  EXPECT_EQ(Editor().Rotation(), Quaternion::identity);
  Editor().SetCenterMode(false);
  EXPECT_EQ(Editor().Rotation(), b->HandleRotation(b->Mesh().Faces()[0]->DistinctIndexes()));
}

TEST_F(PKFaceEditorTest, CentreModeOnDifferentlyFacingFacesOfOneMeshTurnsTheHandlesWithTheObject) {
  PolyMeshComponent* cube = Editable(Plykit::ShapeGenerator::Cube());
  cube->Transform()->SetRotation(Quaternion::Euler(10, 20, 0));
  Overlay().Add(*cube, 0);
  // The two faces differ in direction but belong to one object, so the fallback is that object's
  // rotation, not the identity that a selection over two meshes gets.
  Overlay().Add(*cube, 1);
  Editor().SetCenterMode(true);
  EXPECT_EQ(Editor().Rotation(), cube->Transform()->Rotation());
}

// Faces summing to the same axes share one rotation: a face after such a run that faces elsewhere still counts.
TEST_F(PKFaceEditorTest, CentreModeFindsTheOneFaceFacingElsewhereAfterARunOfFacesThatAgree) {
  PolyMeshComponent* grid = Editable(Fixtures::Grid(5, 1), {0, 0, 0});
  grid->Transform()->SetRotation(Quaternion::Euler(0, 30, 0));
  // Face 4, bent later, is added third, so neither the first nor the last face added gives the
  // tilt away.
  for (int face : {0, 1, 4, 3}) Overlay().Add(*grid, face);
  Editor().SetCenterMode(true);
  const Quaternion flat = grid->HandleRotation(grid->Mesh().Faces()[3]->DistinctIndexes());
  EXPECT_EQ(Editor().Rotation(), flat);

  // The grid spans x from 0 to 5, so right ends as 5. The equality test below is exact, which
  // works because right was copied from one of the same values.
  float right = 0;
  for (const Vector3& p : grid->Mesh().Positions()) right = std::max(right, p.x);
  for (int v = 0; v < grid->Mesh().VertexCount(); ++v) {
    const Vector3 p = grid->Mesh().Positions()[v];
    // Quads own their corners, so the two vertices at x = 5 belong to face 4 alone, and face 3,
    // which meets it at x = 4, stays flat.
    if (p.x == right) grid->Mesh().SetPosition(v, {p.x, p.y, p.z + 1});
  }
  grid->Refresh();
  ASSERT_EQ(grid->HandleRotation(grid->Mesh().Faces()[3]->DistinctIndexes()), flat);  // only face 4 tilts
  EXPECT_EQ(Editor().Rotation(), grid->Transform()->Rotation());
}

TEST_F(PKFaceEditorTest, AMoveCarriesTheFacesAndTheirCoincidentVerticesOntoTheTarget) {
  PolyMeshComponent* grid = Editable(Fixtures::Grid(2, 1), {0, 0, 0});
  grid->Transform()->SetLocalScale({2, 2, 2});
  int changes = 0;
  auto connection = grid->SceneObject()->GetComponent<PKMesh>()->Changed.Subscribe([&](bool positionsOnly, bool force) {
    EXPECT_TRUE(positionsOnly);
    EXPECT_FALSE(force);
    ++changes;
  });
  Overlay().Add(*grid, 0);
  const Vector3 start = Editor().Position();
  Editor().SetPosition(start + Vector3(0, 0, 1e-6f));  // within the threshold: nothing moves
  EXPECT_EQ(changes, 0);
  // The target is in world units: with a scale of 2 the local vertices rise by 1.5.
  Editor().SetPosition(start + Vector3(0, 0, 3));
  EXPECT_EQ(changes, 1);
  ExpectNear(Editor().Position(), start + Vector3(0, 0, 3));
  ExpectNear(Centre(*grid, 0), start + Vector3(0, 0, 3));
  // The neighbour's corners on the shared edge went along; its far corners stayed.
  const Plykit::PolyMesh& mesh = grid->Mesh();
  int lifted = 0;
  for (int v : mesh.Faces()[1]->DistinctIndexes()) lifted += mesh.Positions()[v].z != 0 ? 1 : 0;
  EXPECT_EQ(lifted, 2);
}

TEST_F(PKFaceEditorTest, ARotationInSeveralStepsEndsWhereOneStepWould) {
  PolyMeshComponent* once = Editable(Fixtures::Grid(2, 1), {-3, 0, 0});
  Overlay().Add(*once, 0);
  const Quaternion turn = Quaternion::Euler(0, 0, 90);
  Editor().BeginRotate(Quaternion::identity);
  Editor().Rotate(turn);
  Editor().EndRotate();
  const std::vector<Vector3> oneStep = once->Mesh().Positions();

  Editor().ClearSelection();
  PolyMeshComponent* steps = Editable(Fixtures::Grid(2, 1), {-3, 0, 0});
  Overlay().Add(*steps, 0);
  Editor().BeginRotate(Quaternion::identity);
  // The angles are totals since BeginRotate, not increments; added up they would make 180 degrees
  // instead of 90.
  for (float angle : {30.0f, 60.0f, 90.0f}) Editor().Rotate(Quaternion::Euler(0, 0, angle));
  Editor().EndRotate();
  for (std::size_t v = 0; v < oneStep.size(); ++v) ExpectNear(steps->Mesh().Positions()[v], oneStep[v]);
}

TEST_F(PKFaceEditorTest, ScalingByZeroCollapsesTheFacesOntoThePivot) {
  PolyMeshComponent* grid = Editable(Fixtures::Grid(2, 1), {1, 1, 0});
  Overlay().Add(*grid, 1);
  // Face 1 spans local x 1 to 2, so the pivot is (1 + 1.5, 1 + 0.5, 0) = (2.5, 1.5, 0). A zero
  // scale sends each corner there whatever the axes, so the 45 degree turn must not matter.
  const Vector3 pivot = Editor().Position();
  Editor().ScaleTool(Vector3::zero, Quaternion::Euler(0, 0, 45));
  for (int v : grid->Mesh().Faces()[1]->DistinctIndexes())
    ExpectNear(grid->Transform()->TransformPoint(grid->Mesh().Positions()[v]), pivot);
}

TEST_F(PKFaceEditorTest, RotateToolWithoutTheModellingToolWarnsAndLeavesTheMesh) {
  PolyMeshComponent* grid = Editable(Fixtures::Grid(1, 1));
  Overlay().Add(*grid, 0);
  const std::vector<Vector3> before = grid->Mesh().Positions();
  Editor().RotateTool(Quaternion::Euler(0, 0, 90));
  ExpectLog(VornEngine::LogType::Warning, "RotateTool");
  EXPECT_EQ(grid->Mesh().Positions(), before);
}

TEST_F(PKFaceEditorTest, BoundsScaleAndMoveButDoNotRotate) {
  EXPECT_EQ(Editor().GetBounds(), Vector3::zero);
  PolyMeshComponent* grid = Editable(Fixtures::Grid(2, 1), {5, 0, 0});
  grid->Transform()->SetRotation(Quaternion::Euler(0, 0, 90));
  grid->Transform()->SetLocalScale({2, 3, 1});
  Overlay().Add(*grid, 0);
  Overlay().Add(*grid, 1);
  // The size is taken along the object's own axes: 2 quads * 2 = 4 and 1 * 3 = 3. World axes would
  // swap them to (3, 4, 0) after the 90 degree turn.
  ExpectNear(Editor().GetBounds(), {4, 3, 0});
}

TEST_F(PKFaceEditorTest, SetStateRestoresTheMeshAndKeepsItsSelection) {
  PolyMeshComponent* grid = Editable(Fixtures::Grid(2, 1));
  Overlay().Add(*grid, 1);
  const auto state = Editor().GetState(true);
  ASSERT_EQ(state->State.size(), 1u);
  Editor().SetPosition(Editor().Position() + Vector3(0, 0, 2));
  Editor().SetState(state);
  for (const Vector3& p : grid->Mesh().Positions()) EXPECT_EQ(p.z, 0.0f);
  EXPECT_EQ(Overlay().GetFaces(*grid), std::vector<int>{1});
  // The handle must follow the restored mesh, from z = 2 back to face 1's centre at z = 0.
  ExpectNear(Editor().Position(), Centre(*grid, 1));
}

}  // namespace
}  // namespace Arbelt::PlykitIntegration
