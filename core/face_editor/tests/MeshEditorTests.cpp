// The face editor as a user meets it: taps pick faces (Shift adds), the pivot on the face is what the handles
// drag, drags move, turn and scale the picked faces' UVs, and each pick and each drag is one undo step.

#include <gtest/gtest.h>

#include "core/ExposeToEditor.h"
#include "core/LockAxes.h"
#include "core/face_editor/IMeshEditor.h"
#include "core/face_editor/tests/MeshEditorTest.h"
#include "platform/engine/HideFlags.h"

namespace MeshTools::Tests {
namespace {

// Both triangles' centres lie a third of a unit from each axis. The lower one has x = (-1 + 1 + 1)
// / 3 = 1/3 and y = (-1 + 1 - 1) / 3 = -1/3, and the upper one has the two signs swapped.
constexpr float kThird = 1.0f / 3.0f;

// The square's UVs are its x and y; these are those of its two triangles' corners.
const std::vector<Vector2> kLowerUVs{{-1, -1}, {1, 1}, {1, -1}};
// The corners stand in index order, 0, 1, 2 here and 0, 2, 3 for the lower triangle, and the UV
// checks compare them in that order. Corners 0 and 2 belong to both triangles, which is why a drag
// of one face has to copy them.
const std::vector<Vector2> kUpperUVs{{-1, -1}, {-1, 1}, {1, 1}};

// ---- Picking ----

TEST_F(MeshEditorTest, ATapPicksTheFaceAndSelectsAPivotOnIt) {
  const auto* exposed = pivot->SceneObject()->GetComponent<Arbelt::QvCommon::ExposeToEditor>();
  ASSERT_NE(exposed, nullptr);
  EXPECT_FALSE(exposed->CanInspect || exposed->CanDuplicate || exposed->CanDelete || exposed->CanRename ||
               exposed->CanCreatePrefab);
  EXPECT_EQ(pivot->SceneObject()->HideFlags(), VornEngine::HideFlags::HiddenInHierarchy);
  EXPECT_EQ(Arbelt::QvCommon::IOC::Resolve<IMeshEditor>(), static_cast<IMeshEditor*>(meshEditor));

  Tap(Lower());
  // A face is named by the position of its first corner in the triangle index list, not by its
  // ordinal: the upper triangle is 0 and the lower one 3.
  EXPECT_EQ(SelectedIndexes(square), std::vector<int>{3});
  EXPECT_EQ(meshEditor->LastMesh(), square);
  ExpectNear(pivot->Position(), {kThird, -kThird, 0});
  // Turned to look along the face's normal (towards the camera) with V up.
  ExpectNear(pivot->Forward(), {0, 0, -1});
  ExpectNear(pivot->Up(), {0, 1, 0});
  EXPECT_TRUE(PivotSelected());

  // The picked face and the pivot's selection go back together, so this one undo leaves neither
  // and empties the history.
  Undo()->Undo();
  EXPECT_TRUE(SelectedIndexes(square).empty());
  EXPECT_EQ(editor->Selection()->Length(), 0);
  EXPECT_FALSE(Undo()->CanUndo());
  Undo()->Redo();
  EXPECT_EQ(SelectedIndexes(square), std::vector<int>{3});
  EXPECT_TRUE(PivotSelected());
}

TEST_F(MeshEditorTest, FacesTurnedAwayAreNotPicked) {
  EditableMesh* away = MakeSquare("Away", {5, 0, 0});
  away->Transform()->SetRotation(Quaternion::AngleAxis(180, Vector3::up));
  Tick();
  Tap({5.5f, -0.5f, 0});
  EXPECT_TRUE(SelectedIndexes(away).empty());
  EXPECT_EQ(meshEditor->LastMesh(), nullptr);
  EXPECT_FALSE(Undo()->CanUndo()) << "a press that picks nothing while the pivot is not selected records nothing";
}

TEST_F(MeshEditorTest, AShiftPressThatPicksNoFaceKeepsTheCurrentOne) {
  EditableMesh* away = MakeSquare("Away", {5, 0, 0});
  away->Transform()->SetRotation(Quaternion::AngleAxis(180, Vector3::up));
  Tap(Lower());
  // The press meets the other square's collider, but none of its triangles faces the camera.
  Tap({5.5f, -0.5f, 0}, true);
  EXPECT_EQ(SelectedIndexes(square), std::vector<int>{3});
  const Vector3 start = pivot->Position();
  Drag(move, [&] { pivot->SetPosition(start + Vector3{0.25f, 0, 0}); });
  ExpectUVs(CornerUVs(square, 3), {{-1.25f, -1}, {0.75f, 1}, {0.75f, -1}});
}

TEST_F(MeshEditorTest, EachChangeOfThePickedFacesIsOneUndoStep) {
  Tap(Lower());
  Tap(Upper());
  EXPECT_EQ(SelectedIndexes(square), std::vector<int>{0}) << "a plain tap replaces the picked faces";
  Tap(Lower(), true);
  EXPECT_EQ(SelectedIndexes(square), (std::vector<int>{0, 3}));
  // Picking an already picked face with Shift keeps the faces but still moves the pivot, as its own step.
  Tap(Upper(), true);
  EXPECT_EQ(SelectedIndexes(square), (std::vector<int>{0, 3}));
  ExpectNear(pivot->Position(), {-kThird, kThird, 0});
  Tap(Outside(), true);
  EXPECT_EQ(SelectedIndexes(square), (std::vector<int>{0, 3})) << "Shift and no face changes nothing";
  Tap(Outside());
  EXPECT_TRUE(SelectedIndexes(square).empty());
  EXPECT_EQ(editor->Selection()->Length(), 0) << "the pivot was selected, so the selection is cleared too";

  // Read from the newest step back: undoing the clearing tap, the pivot's move, the Shift pick,
  // the plain pick and the first pick. The Shift tap beside the square left no step, so five undos
  // empty the history.
  const std::vector<std::vector<int>> history{{0, 3}, {0, 3}, {0}, {3}, {}};
  for (const std::vector<int>& expected : history) {
    ASSERT_TRUE(Undo()->CanUndo());
    Undo()->Undo();
    EXPECT_EQ(SelectedIndexes(square), expected);
  }
  EXPECT_FALSE(Undo()->CanUndo());
  // Four redos stop just short of the tap that cleared everything, at the step that moved the
  // pivot alone.
  Undo()->Redo();
  Undo()->Redo();
  Undo()->Redo();
  Undo()->Redo();
  ExpectNear(pivot->Position(), {-kThird, kThird, 0});
  EXPECT_TRUE(PivotSelected());
}

TEST_F(MeshEditorTest, LeavingTheEditorSelectionDropsThePickedFaces) {
  Tap(Lower());
  editor->Selection()->Select(square->SceneObject(), {VornEngine::Ref<VornEngine::Object>(square->SceneObject())});
  EXPECT_TRUE(SelectedIndexes(square).empty());
  EXPECT_EQ(meshEditor->LastMesh(), square) << "the meshes stay listed";
}

// ---- Drags ----

TEST_F(MeshEditorTest, MovingThePivotSlidesThePickedUVsTheOtherWay) {
  Tap(Lower());
  const Vector3 start = pivot->Position();
  BeginDrag(move);
  EXPECT_FALSE(move->EnableUndo) << "the pivot's own move is not a step of its own";
  EXPECT_FALSE(square->IsSelectionVisible());
  pivot->SetPosition(start + Vector3{0.25f, 0, 0});
  Tick();
  ExpectUVs(CornerUVs(square, 3), {{-1.25f, -1}, {0.75f, 1}, {0.75f, -1}});
  // Height above the face does not count.
  pivot->SetPosition(start + Vector3{0.25f, -0.5f, 3});
  Tick();
  // The shift is measured from where the drag began, not added to the last frame's: U stays at
  // 0.75 instead of falling to 0.5. In V the pivot's -0.5 becomes +0.5, so 1 turns into 1.5.
  const std::vector<Vector2> moved{{-1.25f, -0.5f}, {0.75f, 1.5f}, {0.75f, -0.5f}};
  ExpectUVs(CornerUVs(square, 3), moved);
  ExpectUVs(CornerUVs(square, 0), kUpperUVs);
  EndDrag(move);

  EXPECT_TRUE(move->EnableUndo);
  EXPECT_TRUE(square->IsSelectionVisible());
  ExpectNear(pivot->Position(), start);
  EXPECT_EQ(square->Mesh()->VertexCount(), 6) << "the face's shared corners were cut loose";
  ExpectUVs(CornerUVs(square, 0), kUpperUVs);

  // The undo has to restore the mesh's layout as well as its UVs: the two copied corners go, 6
  // vertices become 4, and the face stays picked because that was an earlier step.
  Undo()->Undo();
  EXPECT_EQ(square->Mesh()->VertexCount(), 4);
  ExpectUVs(CornerUVs(square, 3), kLowerUVs);
  EXPECT_EQ(SelectedIndexes(square), std::vector<int>{3});
  Undo()->Redo();
  ExpectUVs(CornerUVs(square, 3), moved);
  Undo()->Undo();
  Undo()->Undo();
  EXPECT_FALSE(Undo()->CanUndo()) << "one step for the pick, one for the drag";
}

// The editor's index list joins the triangle submeshes only: an outline of lines ahead of the triangles must neither
// shift where the triangles are written back nor be turned into triangles, by the drag or by its undo.
TEST_F(MeshEditorTest, ALineSubmeshAheadOfTheTrianglesSurvivesADragAndItsUndo) {
  VornEngine::Mesh* mesh = square->Mesh();
  const std::vector<int> outline{0, 1, 1, 2, 2, 3, 3, 0};
  mesh->SetSubMeshCount(2);
  // The eight outline indices are not counted, so the lower triangle is still face 3 and not 11.
  mesh->SetTriangles({0, 1, 2, 0, 2, 3}, 1);
  mesh->SetIndices(outline, VornEngine::MeshTopology::Lines, 0);
  auto expectOutline = [&](const char* when) {
    EXPECT_EQ(mesh->GetTopology(0), VornEngine::MeshTopology::Lines) << when;
    EXPECT_EQ(mesh->GetIndices(0), outline) << when;
  };

  Tap(Lower());
  const Vector3 start = pivot->Position();
  Drag(move, [&] { pivot->SetPosition(start + Vector3{0.25f, 0, 0}); });
  expectOutline("after the drag");
  // Corners 0 and 2 of the lower face were shared and are replaced by copies numbered 4 and 5,
  // while corner 3 belonged to this face alone and keeps its number.
  EXPECT_EQ(mesh->GetTriangles(1), (std::vector<int>{0, 1, 2, 4, 5, 3})) << "the lower face on corners of its own";
  ExpectUVs(CornerUVs(square, 3), {{-1.25f, -1}, {0.75f, 1}, {0.75f, -1}});

  Undo()->Undo();
  expectOutline("after the undo");
  EXPECT_EQ(mesh->GetTriangles(1), (std::vector<int>{0, 1, 2, 0, 2, 3}));
  ExpectUVs(CornerUVs(square, 3), kLowerUVs);
}

TEST_F(MeshEditorTest, ADragAfterAnUndoStartsFromTheUndoneUVs) {
  Tap(Lower());
  const Vector3 start = pivot->Position();
  Drag(move, [&] { pivot->SetPosition(start + Vector3{0.25f, 0, 0}); });
  Undo()->Undo();
  // Had the editor kept the first drag's UVs, this would end at -1.35 and 0.65. From the restored
  // ones a move of 0.1 gives -1.1 and 0.9.
  Drag(move, [&] { pivot->SetPosition(start + Vector3{0.1f, 0, 0}); });
  ExpectUVs(CornerUVs(square, 3), {{-1.1f, -1}, {0.9f, 1}, {0.9f, -1}});
}

TEST_F(MeshEditorTest, TurningThePivotAboutTheNormalTurnsTheUVsAboutTheirCentre) {
  Tap(Lower());
  // Multiplying on the right turns the pivot about its own forward axis, the face's normal. The
  // corner (-1, -1) is (-4/3, -2/3) off the centre, turns to (2/3, -4/3) and lands on (1, -5/3).
  Drag(rotate, [&] { pivot->SetRotation(pivot->Rotation() * Quaternion::AngleAxis(90, Vector3::forward)); });
  // Offsets from the UV centre (1/3, -1/3) turned a quarter: (x, y) becomes (-y, x).
  ExpectUVs(CornerUVs(square, 3), {{1, -5 * kThird}, {-1, kThird}, {1, kThird}});
  ExpectNear(pivot->Position(), {kThird, -kThird, 0});
  Undo()->Undo();
  ExpectUVs(CornerUVs(square, 3), kLowerUVs);
}

TEST_F(MeshEditorTest, TurningAboutAnotherAxisDropsTheOutOfPlanePart) {
  Tap(Lower());
  // The pivot's own right axis lies in the face, so this tilts it out of the plane. A V of 1 is
  // 4/3 above the centre, which halves to 2/3 and gives 1/3.
  Drag(rotate, [&] { pivot->SetRotation(pivot->Rotation() * Quaternion::AngleAxis(60, Vector3::right)); });
  // V offsets shrink by cos 60; U offsets stay.
  ExpectUVs(CornerUVs(square, 3), {{-1, -2 * kThird}, {1, kThird}, {1, -2 * kThird}});
}

TEST_F(MeshEditorTest, ScalingThePivotUpShrinksTheUVsAboutTheirCentre) {
  Tap(Lower());
  // Doubling the pivot halves each UV's offset: U = -1 is 4/3 left of the centre at 1/3, becomes
  // 2/3 left and ends at -1/3.
  Drag(scale, [&] { pivot->SetLocalScale({2, 2, 2}); });
  ExpectUVs(CornerUVs(square, 3), {{-kThird, -2 * kThird}, {2 * kThird, kThird}, {2 * kThird, -2 * kThird}});
  EXPECT_EQ(pivot->LocalScale(), Vector3::one) << "back to unit scale on the drop";

  // The pivot's x scales U only.
  Drag(scale, [&] { pivot->SetLocalScale({2, 1, 1}); });
  // This drag starts from the first one's result: U offsets halve again, from -2/3 to -1/3 and
  // from 1/3 to 1/6, giving 0 and 1/2, while V keeps its values.
  ExpectUVs(CornerUVs(square, 3), {{0, -2 * kThird}, {0.5f, kThird}, {0.5f, -2 * kThird}});
}

TEST_F(MeshEditorTest, AFaceWithoutATextureFrameKeepsFiniteUVs) {
  // With the four UVs on one point the UV triangle has no area, so no direction on the face stands
  // for U or V. Neither the scale nor the move may turn that into infinite or NaN values.
  EditableMesh* flat = MakeSquare("Flat", {5, 0, 0}, {{0, 0}, {0, 0}, {0, 0}, {0, 0}});
  Tick();
  Tap({5.5f, -0.5f, 0});
  ASSERT_EQ(SelectedIndexes(flat), std::vector<int>{3});
  Drag(scale, [&] { pivot->SetLocalScale({2, 2, 2}); });
  ExpectUVs(CornerUVs(flat, 3), {{0, 0}, {0, 0}, {0, 0}});
  const Vector3 start = pivot->Position();
  Drag(move, [&] { pivot->SetPosition(start + Vector3{0.5f, 0, 0}); });
  ExpectUVs(CornerUVs(flat, 3), {{0, 0}, {0, 0}, {0, 0}});
}

TEST_F(MeshEditorTest, ADragWithoutAPickedFaceChangesNothing) {
  Drag(move, [&] { pivot->SetPosition({1, 1, 1}); });
  ExpectUVs(CornerUVs(square, 3), kLowerUVs);
  EXPECT_EQ(square->Mesh()->VertexCount(), 4);
  EXPECT_TRUE(move->EnableUndo);
  EXPECT_FALSE(Undo()->CanUndo());
}

TEST_F(MeshEditorTest, MeshesDestroyedDuringADragAreSkipped) {
  EditableMesh* other = MakeSquare("Other", {5, 0, 0});
  Tap({5.5f, -0.5f, 0});
  Tap(Lower(), true);
  const Vector3 start = pivot->Position();
  BeginDrag(move);
  // The other square's face was picked first and is part of this drag. Its mesh goes away between
  // the start and the next frame, and both the drop and the later undo must still treat the
  // remaining square.
  VornEngine::Object::DestroyImmediate(other->SceneObject());
  pivot->SetPosition(start + Vector3{0.25f, 0, 0});
  Tick();
  EndDrag(move);
  ExpectUVs(CornerUVs(square, 3), {{-1.25f, -1}, {0.75f, 1}, {0.75f, -1}});
  Undo()->Undo();
  ExpectUVs(CornerUVs(square, 3), kLowerUVs);
}

// ---- Switching ----

TEST_F(MeshEditorTest, AnEditorMadeBeforeItsSceneBindsWhenTheSceneBecomesActive) {
  VornEngine::Object::DestroyImmediate(meshEditor->SceneObject());
  // With the scene withdrawn, the new editor finds none to bind to when it is created and has to
  // wait for an activation.
  window->IOCContainer().UnregisterFallback<Arbelt::QvHandles::IRuntimeSceneComponent>(scene);
  auto* late = SceneObject::Create("LateEditor")->AddComponent<MeshEditor>();
  // The old pivot went with its editor, so the fixture's pointer has to follow the new one.
  pivot = late->Transform()->Find("MeshEditorPivotPoint");
  Tick();
  Tap(Lower());
  EXPECT_TRUE(SelectedIndexes(square).empty()) << "not bound yet";

  // The activation arrives while the editor is off and is not made up for when it comes back on,
  // so the next tap still picks nothing.
  late->SetEnabled(false);
  late->OnSceneActivated(scene);
  late->SetEnabled(true);
  Tap(Lower());
  EXPECT_TRUE(SelectedIndexes(square).empty()) << "a disabled editor ignores the activation";

  // A window without selection switches: the activation binds all the same.
  window->IOCContainer().Unregister<Arbelt::QvCommon::ISelectionComponentState>(&switches);
  late->OnSceneActivated(scene);
  Tap(Lower());
  EXPECT_EQ(SelectedIndexes(square), std::vector<int>{3});
  BeginDrag(move);
  EXPECT_FALSE(move->EnableUndo) << "following the scene's handles";
  EndDrag(move);

  late->SetEnabled(false);
  BeginDrag(move);
  EXPECT_TRUE(move->EnableUndo) << "switched off, the handles are no longer followed";
  EndDrag(move);
}

TEST_F(MeshEditorTest, SwitchingOffLocksThePivotAndEndsADragAsADrop) {
  const auto* locks = pivot->SceneObject()->GetComponent<Arbelt::QvCommon::LockAxes>();
  ASSERT_NE(locks, nullptr);
  const auto locked = [locks] {
    return std::vector<bool>{locks->PositionX, locks->PositionY, locks->ScaleX, locks->ScaleY, locks->RotationZ};
  };
  EXPECT_EQ(locked(), std::vector<bool>(5, false));

  Tap(Lower());
  const Vector3 start = pivot->Position();
  BeginDrag(move);
  pivot->SetPosition(start + Vector3{0.25f, 0, 0});
  Tick();
  static_cast<IMeshEditor*>(meshEditor)->SetEnabled(false);
  EXPECT_EQ(locked(), std::vector<bool>(5, true));
  EXPECT_TRUE(move->EnableUndo) << "ended as if dropped";
  // The handle's own drop comes after the editor has already ended the drag and must not add a
  // second step.
  EndDrag(move);
  // The drag was recorded once.
  Undo()->Undo();
  ExpectUVs(CornerUVs(square, 3), kLowerUVs);

  BeginDrag(move);
  EXPECT_TRUE(move->EnableUndo) << "drags are not followed while off";
  EndDrag(move);

  meshEditor->SetEnabled(true);
  EXPECT_EQ(locked(), std::vector<bool>(5, false));
  BeginDrag(move);
  EXPECT_FALSE(move->EnableUndo);
  EndDrag(move);
}

// Switched on in the middle of a drag, the editor must not end a drag it did not follow: the handle keeps its own
// undo setting, and the pivot stays where the drag takes it.
TEST_F(MeshEditorTest, ADragBegunBeforeTheEditorFollowedItIsLeftToTheHandle) {
  Tap(Lower());
  const Vector3 dragged = pivot->Position() + Vector3{0, 0.5f, 0};
  meshEditor->SetEnabled(false);
  BeginDrag(move);
  pivot->SetPosition(dragged);
  meshEditor->SetEnabled(true);
  // Switching off ends a drag that the editor follows, which would put the pivot back on the
  // face's centre. This drag began while the editor was off, so the pivot has to stay half a unit
  // above it.
  meshEditor->SetEnabled(false);
  EXPECT_TRUE(move->EnableUndo) << "never taken, so never given back";
  ExpectNear(pivot->Position(), dragged);
  meshEditor->SetEnabled(true);
  EndDrag(move);
  EXPECT_TRUE(move->EnableUndo);
  ExpectNear(pivot->Position(), dragged);
  ExpectUVs(CornerUVs(square, 3), kLowerUVs);

  Drag(move, [&] { pivot->SetPosition(pivot->Position() + Vector3{0.25f, 0, 0}); });
  EXPECT_TRUE(move->EnableUndo) << "the next drag is followed as usual";
  Undo()->Undo();
  ExpectUVs(CornerUVs(square, 3), kLowerUVs);
}

TEST_F(MeshEditorTest, DestroyingTheEditorTakesThePivotAndTheServiceAway) {
  VornEngine::Object::Destroy(meshEditor->SceneObject());
  Tick();
  EXPECT_EQ(Arbelt::QvCommon::IOC::Resolve<IMeshEditor>(), nullptr);
  EXPECT_EQ(SceneObject::Find("MeshEditorPivotPoint"), nullptr);
}

}  // namespace
}  // namespace MeshTools::Tests
