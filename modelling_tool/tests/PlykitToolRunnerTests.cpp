/*
 * Runs commands through the modelling tool's runners and checks what they leave behind: toasts,
 * undo steps, mesh geometry and selection. A typical test builds a cube, selects faces by index,
 * runs a command, then steps Undo and Redo and compares the results with values taken beforehand.
 * The toast list is shared fixture state, so tests empty it just before the action whose messages
 * they assert. The long-runner tests spread a command over frames: Tick moves the routine on, and
 * ending the global long-running toast state before the routine has finished counts as an
 * interruption.
 */
#include "core/Stats.h"
#include "mesh/PKAutoUVEditor.h"
#include "modelling_tool/tests/PlykitToolTest.h"

namespace Arbelt::DeDudaziv::Tests {
namespace {

using PlykitIntegration::IMeshEditor;

class RunnerTest : public PlykitToolTest {
 protected:
  // Goes through the tool's runner instead of calling the editor directly, because the toast, the
  // undo step and the pivot update under test come from the runner.
  void Extrude(float distance = 0.5f) {
    tool->RunStateChangeAction([distance](IMeshEditor& e) { e.Extrude(distance); }, "Extrude");
  }
};

TEST_F(RunnerTest, AnElementCommandIsOneStepRestoringMeshSelectionAndPivot) {
  PKMesh* cube = Cube();
  SelectInFaceMode(*cube, {0});
  const int faces = FaceCount(*cube);
  const Vector3 pivot = tool->Pivot()->Position();
  toasts.clear();

  Extrude();
  EXPECT_EQ(TakeToasts(), std::vector<std::string>{"Extrude"});
  EXPECT_GT(FaceCount(*cube), faces);
  EXPECT_NE(tool->Pivot()->Position(), pivot);
  // Kept for the check after Redo, which has to bring back the selection the extrude produced.
  const std::vector<int> after = SelectedFaces(tool->CurrentSelection(), *cube);
  EXPECT_FALSE(Undo()->IsRecording());

  Undo()->Undo();
  // Equality with a one-entry list works because the earlier TakeToasts emptied the list; it also
  // shows that one Undo reports once.
  EXPECT_EQ(TakeToasts(), std::vector<std::string>{"Undo Extrude"});
  EXPECT_EQ(FaceCount(*cube), faces);
  EXPECT_EQ(SelectedFaces(tool->CurrentSelection(), *cube), std::vector<int>{0});
  // The tool's current selection and the editor's live one are held separately and can differ, so
  // an undo has to restore both.
  EXPECT_EQ(SelectedFaces(tool->GetEditor()->GetSelection(), *cube), std::vector<int>{0});
  EXPECT_LT((tool->Pivot()->Position() - pivot).Magnitude(), 1e-5f);

  Undo()->Redo();
  // The pivot's own record speaks first; the command's name is what stays up.
  EXPECT_EQ(TakeToasts().back(), "Redo Extrude");
  EXPECT_GT(FaceCount(*cube), faces);
  EXPECT_EQ(SelectedFaces(tool->CurrentSelection(), *cube), after);
}

TEST_F(RunnerTest, ElementRunnersDoNothingWithoutAnElementSelection) {
  PKMesh* cube = Cube();
  const int faces = FaceCount(*cube);
  toasts.clear();
  Extrude();  // object mode
  tool->SetMode(PlykitToolMode::Face);
  Extrude();  // no selection: the pivot is not active
  EXPECT_TRUE(toasts.empty());
  // Also relies on Cube and SetMode recording nothing themselves.
  EXPECT_FALSE(Undo()->CanUndo());
  EXPECT_EQ(FaceCount(*cube), faces);
}

TEST_F(RunnerTest, ARefusedCommandLeavesAStepThatUndoPassesOver) {
  PKMesh* cube = Cube();
  SelectInFaceMode(*cube, {0});
  const int faces = FaceCount(*cube);
  Extrude();
  toasts.clear();
  // Returning false tells the runner that nothing was changed, so it shows no toast, yet it still
  // has to close its undo group.
  tool->RunStateChangeActionIfTrue([](IMeshEditor&) { return false; }, "Remove Edge Loop");
  EXPECT_TRUE(toasts.empty());
  EXPECT_FALSE(Undo()->IsRecording());

  // A single call must reach the extrude although the refused command ran after it; stopping at
  // the refused one would leave the extruded faces in place.
  Undo()->Undo();
  EXPECT_EQ(TakeToasts(), std::vector<std::string>{"Undo Extrude"});
  EXPECT_EQ(FaceCount(*cube), faces);
}

TEST_F(RunnerTest, ClearSelectionUndoesToTheSelectionTheCommandLeft) {
  PKMesh* cube = Cube();
  SelectInFaceMode(*cube, {0, 1});
  const int faces = FaceCount(*cube);
  IPlykitTool::Selection left;
  // The trailing true has the runner clear the selection once the callback is done. That is why
  // left is filled inside the callback: afterwards the editor has no selection to read.
  tool->RunStateChangeAction(
      [&left](IMeshEditor& e) {
        e.Delete();
        left = e.GetSelection();
      },
      "Delete", true);
  EXPECT_LT(FaceCount(*cube), faces);
  EXPECT_FALSE(tool->GetEditor()->HasSelection());

  Undo()->Undo();
  EXPECT_EQ(FaceCount(*cube), faces);
  // What comes back with the mesh is the selection the delete itself left, not the one from before it.
  EXPECT_EQ(SelectedFaces(tool->CurrentSelection(), *cube), SelectedFaces(left, *cube));
  EXPECT_EQ(SelectedFaces(tool->GetEditor()->GetSelection(), *cube), SelectedFaces(left, *cube));
  Undo()->Redo();
  // Faces 0 and 1 were deleted, so redo must remove exactly two again.
  EXPECT_EQ(FaceCount(*cube), faces - 2);
  EXPECT_FALSE(tool->GetEditor()->HasSelection());
}

TEST_F(RunnerTest, ASelectionPastTheMeshIsNeverIndexed) {
  PKMesh* cube = Cube();
  tool->SetMode(PlykitToolMode::Face);
  // Valid indices run from 0 to FaceCount - 1, so on a six-face cube this asks for faces 0 and 11.
  // Only 0 may come through.
  tool->SetSelection(Faces(*cube, {0, FaceCount(*cube) + 5}));
  EXPECT_EQ(tool->GetEditor()->GetSelection()->GetFaces(*cube), std::vector<int>{0});
}

TEST_F(RunnerTest, ReplaysUseTheModeCurrentAtUndo) {
  PKMesh* cube = Cube();
  SelectInFaceMode(*cube, {2});
  const int faces = FaceCount(*cube);
  Extrude();

  // The step was recorded in face mode but is replayed with edge mode current, so the replay
  // cannot count on the editor that made the record.
  tool->SetMode(PlykitToolMode::Edge);
  Undo()->Undo();
  EXPECT_EQ(FaceCount(*cube), faces);
  EXPECT_TRUE(tool->GetEditor()->HasSelection());
  // The faces stay selected in the tool's selection even though the current mode works on edges.
  EXPECT_TRUE(tool->HasSelectedFaces());

  Undo()->Redo();
  tool->SetMode(PlykitToolMode::Object);
  Undo()->Undo();
  EXPECT_EQ(FaceCount(*cube), faces);
  // Object mode works on whole objects, so here the undo shows in the face count and in the cube
  // being the active object.
  EXPECT_EQ(editor->Selection()->ActiveObject(), cube->SceneObject());
}

TEST_F(RunnerTest, ANullStateIsPassedOver) {
  PKMesh* cube = Cube();
  SelectInFaceMode(*cube, {0});
  const int faces = FaceCount(*cube);
  Extrude();
  // The exact count lets the redo check tell a full replay from a partial one.
  const int extruded = FaceCount(*cube);
  // Redo-only: undo finds nothing to restore here and goes on to the extrude.
  tool->RecordState("Move", nullptr, tool->GetEditor()->GetState(true), false, false);
  toasts.clear();
  Undo()->Undo();
  EXPECT_EQ(TakeToasts(), std::vector<std::string>{"Undo Extrude"});
  EXPECT_EQ(FaceCount(*cube), faces);
  Undo()->Redo();
  EXPECT_EQ(FaceCount(*cube), extruded);
}

TEST_F(RunnerTest, UVRunnerRecordsTheStateOnly) {
  PKMesh* cube = Cube();
  SelectInFaceMode(*cube, {0});
  int notifications = 0;
  // Subscribed after the selection is made, so that change is not counted. The connection is
  // declared after the counter it captures by reference and is therefore destroyed before it.
  VornEngine::ScopedConnection counting = tool->SelectionChanged().Subscribe([&notifications] { ++notifications; });
  toasts.clear();
  tool->GroupFaces();
  EXPECT_EQ(TakeToasts(), std::vector<std::string>{"Group Faces"});
  // RecordState's own notification only: the runner raises none of its own.
  EXPECT_EQ(notifications, 1);
  Undo()->Undo();
  EXPECT_EQ(TakeToasts(), std::vector<std::string>{"Undo Group Faces"});
  EXPECT_EQ(SelectedFaces(tool->GetEditor()->GetSelection(), *cube), std::vector<int>{0});
}

TEST_F(RunnerTest, RecordedSelectionsAndStatesAreNeverChangedByTheEditors) {
  PKMesh* cube = Cube();
  // One selection object is shared by both passes of the loop, as an undo record would share it
  // with the editors; whatever an editor wrote into it would show up below.
  auto recorded = std::make_shared<MeshSelection>();
  recorded->SetFaces(*cube, std::vector<int>{0, 3});
  // Copies the list itself and not the pointer to it, since comparing through the pointer would
  // compare the list with itself.
  const std::vector<int> faces = *recorded->SelectedFaces.begin()->second;
  for (PlykitToolMode mode : {PlykitToolMode::Edge, PlykitToolMode::Face}) {
    tool->SetMode(mode);
    tool->SetSelection(recorded);
    ASSERT_TRUE(tool->HasSelection()) << static_cast<int>(mode);
    const auto state = tool->GetEditor()->GetState(true);
    ASSERT_FALSE(state->State.empty()) << static_cast<int>(mode);
    // Taken before the extrude, so the later comparison notices a state that shares its positions
    // with the live mesh.
    const auto positions = state->State.begin()->second->Positions;
    tool->GetEditor()->Extrude(0.5f);
    // Puts the cube back for the next mode as well as checking that applying a state leaves the
    // state unchanged.
    tool->GetEditor()->SetState(state);
    EXPECT_EQ(state->State.begin()->second->Positions, positions);
    EXPECT_EQ(*recorded->SelectedFaces.begin()->second, faces);
    // Edge mode has to turn the faces into edges, and must keep the result out of the recorded
    // selection.
    EXPECT_EQ(recorded->SelectedEdges.size(), 0u);
    EXPECT_EQ(recorded->SelectedIndices.size(), 0u);
  }
}

TEST_F(RunnerTest, ObjectRunnerRecordsEachMeshAndSkipsTheRest) {
  PKMesh* first = Cube({0, 0, 0}, "First");
  PKMesh* second = Cube({3, 0, 0}, "Second");
  // Has no editable mesh and is selected between the two cubes, so skipping it must not end the
  // loop early.
  SceneObject* empty = SceneObject::Create("Empty");
  empty->AddComponent<QvCommon::ExposeToEditor>();
  editor->Selection()->Select(first->SceneObject(),
                              {VornEngine::Ref<VornEngine::Object>(first->SceneObject()),
                               VornEngine::Ref<VornEngine::Object>(empty),
                               VornEngine::Ref<VornEngine::Object>(second->SceneObject())});
  toasts.clear();
  int ran = 0;
  tool->RunPKMeshAction(
      [&ran](PKMesh& mesh) {
        ++ran;
        mesh.Transform()->SetPosition(mesh.Transform()->Position() + Vector3{0, 1, 0});
        mesh.FlipNormals();
      },
      "Flip Normals");
  EXPECT_EQ(ran, 2);
  EXPECT_EQ(TakeToasts(), std::vector<std::string>{"Flip Normals"});

  Undo()->Undo();
  // Running the command toasts once, but each of the two meshes has its own record in the step and
  // speaks on undo. The outer parentheses stop the preprocessor from splitting the braced list at
  // its comma.
  EXPECT_EQ(TakeToasts(), (std::vector<std::string>{"Undo Flip Normals", "Undo Flip Normals"}));
  EXPECT_EQ(first->Transform()->Position(), (Vector3{0, 0, 0}));
  EXPECT_EQ(second->Transform()->Position(), (Vector3{3, 0, 0}));
  Undo()->Redo();
  EXPECT_EQ(TakeToasts(), (std::vector<std::string>{"Redo Flip Normals", "Redo Flip Normals"}));
  EXPECT_EQ(second->Transform()->Position(), (Vector3{3, 1, 0}));
}

TEST_F(RunnerTest, CenterPivotIsOneObjectStep) {
  PKMesh* cube = Cube({1, 2, 3});
  editor->Selection()->SetActiveObject(cube->SceneObject());
  // Empties the history so that the last check proves CenterPivot left exactly one step.
  Undo()->Purge();
  toasts.clear();
  tool->CenterPivot();
  EXPECT_EQ(TakeToasts(), std::vector<std::string>{"Center Pivot"});
  Undo()->Undo();
  EXPECT_EQ(TakeToasts(), std::vector<std::string>{"Undo Center Pivot"});
  EXPECT_EQ(cube->Transform()->Position(), (Vector3{1, 2, 3}));
  EXPECT_FALSE(Undo()->CanUndo());
}

TEST_F(RunnerTest, UVSettingsReachTheFaceGroupWithoutAStep) {
  PKMesh* cube = Cube();
  SelectInFaceMode(*cube, {0});
  auto* autoUV = tool->SceneObject()->GetComponent<PlykitIntegration::PKAutoUVEditor>();
  autoUV->SetAutoUV(Faces(*cube, {0, 1}), true);
  // Puts faces 0 and 1 in one group while only face 0 is selected; the rotation set below has to
  // reach face 1 through the group.
  autoUV->GroupFaces(Faces(*cube, {0, 1}));
  tool->SetUVEditingMode(true);
  Undo()->Purge();
  tool->UV()->SetRotation(45);
  EXPECT_FALSE(Undo()->CanUndo());
  EXPECT_EQ(autoUV->GetSettings(Faces(*cube, {1}))->rotation(), 45);
}

TEST_F(RunnerTest, ObjectRunnerNeedsAnActiveObject) {
  Cube();
  // The cube exists but was never made active, so the callback must not run. FAIL returns from the
  // enclosing function, which works here because the lambda returns void.
  tool->RunPKMeshAction([](PKMesh&) { FAIL(); }, "Center Pivot");
  EXPECT_TRUE(toasts.empty());
  EXPECT_FALSE(Undo()->CanUndo());
}

TEST_F(RunnerTest, VertexCountSumsEditableMeshesOnly) {
  PKMesh* first = Cube();
  PKMesh* second = Cube({3, 0, 0});
  // Exposed to the editor but without an editable mesh, so it must add nothing to the sum.
  SceneObject::Create("Light")->AddComponent<QvCommon::ExposeToEditor>();
  tool->UpdateVertexCount();
  EXPECT_EQ(QvCommon::Stats::vertexCount,
            first->PlykitMesh()->Mesh().VertexCount() + second->PlykitMesh()->Mesh().VertexCount());
}

TEST_F(RunnerTest, ToastNextFrameShowsTwoFramesLater) {
  const int started = VornEngine::Time::FrameCount();
  toasts.clear();
  tool->StartRoutine(PlykitTool::ToastNextFrame("Exported"));
  Tick(4, 1.0f / 30.0f);
  ASSERT_EQ(toasts.size(), 1u);
  EXPECT_EQ(toasts[0].text, "Exported");
  // Started at frame 100, the toast must carry frame 102, even though the ticks above run past it.
  EXPECT_EQ(toasts[0].frame, started + 2);
}

// ---- Long runners ----

class LongRunnerTest : public RunnerTest {
 protected:
  // Moves the mesh up by one in each of three frames.
  static VornEngine::Routine RaiseInSteps(PKMesh& mesh) {
    // The routine resumes on later frames, when the mesh may be gone, so it holds a Ref and looks
    // the mesh up at every step.
    const VornEngine::Ref<PKMesh> target(&mesh);
    for (int step = 0; step < 3; ++step) {
      if (PKMesh* live = target.Get()) {
        std::vector<Vector3> positions = live->Positions();
        for (Vector3& p : positions) p.y += 1;
        live->SetPositions(positions);
      }
      // Yields after each raise, the third included, so the routine needs one more resume after
      // its last change before it is finished.
      co_yield nullptr;
    }
  }
  static float Top(PKMesh& mesh) {
    // Starts far below any test mesh so that the first position replaces it; a mesh without
    // positions would return this value.
    float top = -1e9f;
    for (const Vector3& p : mesh.Positions()) top = std::max(top, p.y);
    return top;
  }
};

TEST_F(LongRunnerTest, RunsOverFramesWithTheGroupOpen) {
  PKMesh* cube = Cube();
  editor->Selection()->Select(cube->SceneObject(), {VornEngine::Ref<VornEngine::Object>(cube->SceneObject())});
  const float top = Top(*cube);
  // Has to come before the routine starts, because the task takes the end of this state as a sign
  // to stop.
  QvCommon::Toast::StartLongRunningTask();
  tool->StartRoutine(tool->RunPKMeshActionLongRunningTask(RaiseInSteps, "Convert to Quads", false, false, false));
  // Two frames are too few for the three steps, so the undo group must still be open at the check
  // below.
  Tick();
  Tick();
  EXPECT_TRUE(Undo()->IsRecording());
  Tick(4, 1.0f / 30.0f);
  QvCommon::Toast::EndLongRunningTask();
  EXPECT_FALSE(Undo()->IsRecording());
  EXPECT_NEAR(Top(*cube), top + 3, 1e-5f);
  Undo()->Undo();
  EXPECT_NEAR(Top(*cube), top, 1e-5f);
}

TEST_F(LongRunnerTest, AnInterruptedTaskPutsTheObjectBackAndRecordsNothing) {
  PKMesh* cube = Cube();
  editor->Selection()->Select(cube->SceneObject(), {VornEngine::Ref<VornEngine::Object>(cube->SceneObject())});
  const float top = Top(*cube);
  QvCommon::Toast::StartLongRunningTask();
  tool->StartRoutine(tool->RunPKMeshActionLongRunningTask(RaiseInSteps, cube->SceneObject(), "Smart Unwrap", false));
  Tick();
  Tick();
  // Makes sure part of the work was done; otherwise the restore below would have nothing to prove.
  EXPECT_GT(Top(*cube), top);
  QvCommon::Toast::EndLongRunningTask();
  Tick(4, 1.0f / 30.0f);
  EXPECT_FALSE(Undo()->IsRecording());
  EXPECT_NEAR(Top(*cube), top, 1e-5f);
  // The closed group holds nothing to undo.
  toasts.clear();
  Undo()->Undo();
  EXPECT_TRUE(toasts.empty());
  EXPECT_NEAR(Top(*cube), top, 1e-5f);
}

TEST_F(LongRunnerTest, AnInterruptedElementTaskPutsTheSelectionBack) {
  PKMesh* cube = Cube();
  SelectInFaceMode(*cube, {0});
  const float top = Top(*cube);
  QvCommon::Toast::StartLongRunningTask();
  tool->StartRoutine(tool->RunStateChangeActionLongRunningTask(
      [cube](IMeshEditor& e) {
        // Changes the selection before the interruption, so the final checks pass only if face 0
        // is really put back.
        e.ClearSelection();
        return RaiseInSteps(*cube);
      },
      "Smart Unwrap", false, false, false));
  Tick();
  Tick();
  QvCommon::Toast::EndLongRunningTask();
  Tick(4, 1.0f / 30.0f);
  EXPECT_FALSE(Undo()->IsRecording());
  EXPECT_NEAR(Top(*cube), top, 1e-5f);
  EXPECT_EQ(SelectedFaces(tool->GetEditor()->GetSelection(), *cube), std::vector<int>{0});
  EXPECT_EQ(SelectedFaces(tool->CurrentSelection(), *cube), std::vector<int>{0});
}

TEST_F(RunnerTest, TheUVViewsPickIsOneStepThatReplacesOrAddsToTheSelection) {
  PKMesh* cube = Cube();
  SelectInFaceMode(*cube, {0});
  toasts.clear();
  // In face mode the second argument names the face. The last one decides whether the pick
  // replaces the selection or adds to it.
  tool->SelectIndex(0, 2, -1, -1, false);
  EXPECT_EQ(TakeToasts(), std::vector<std::string>{"UV Map Select"});
  EXPECT_EQ(SelectedFaces(tool->CurrentSelection(), *cube), std::vector<int>{2});
  tool->SelectIndex(0, 3, -1, -1, true);
  EXPECT_EQ(SelectedFaces(tool->CurrentSelection(), *cube), (std::vector<int>{2, 3}));
  // Each pick is its own step: the first undo goes from faces 2 and 3 back to 2, the second back
  // to 0.
  Undo()->Undo();
  Undo()->Undo();
  EXPECT_EQ(SelectedFaces(tool->CurrentSelection(), *cube), std::vector<int>{0});
}

}  // namespace
}  // namespace Arbelt::DeDudaziv::Tests
