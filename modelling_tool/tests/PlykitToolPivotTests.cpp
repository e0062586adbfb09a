/*
 * Checks the pivot of an element selection and the drags made with its handles: where the pivot
 * sits, which axes are locked, and which undo steps a drag leaves. A test selects faces, begins a
 * drag on a handle, changes the editor, the pivot or the UV settings in place of the input loop,
 * and ends the drag. It then undoes step by step to see what was recorded. The static button flag
 * must be set before the drag begins, because that is when a held grab extrudes.
 */
#include "core/LockAxes.h"
#include "core/TapwellCamera.h"
#include "mesh/PKAutoUVEditor.h"
#include "modelling_tool/tests/PlykitToolTest.h"
#include "scene_view/OutlineEffect.h"

namespace Arbelt::DeDudaziv::Tests {
namespace {

using QvCommon::RuntimePivotMode;
using QvCommon::RuntimePivotRotation;
using QvCommon::RuntimeTool;
using VornEngine::Quaternion;

class PivotTest : public PlykitToolTest {
 protected:
  // The button flag is static and would stay pressed for the next test. Clearing it here also
  // covers a test that a failed ASSERT ended early.
  void TearDown() override {
    QvCommon::Tapwell::isTapwellButtonPressed = false;
    PlykitToolTest::TearDown();
  }
  QvCommon::LockAxes& Locks() { return *tool->Pivot()->SceneObject()->GetComponent<QvCommon::LockAxes>(); }
  // The element move the input loop would apply for a handle moved by the offset.
  void MoveBy(const Vector3& offset) {
    // Handle and editor get the same offset so that they stay together; the mesh follows through
    // the editor. Needs an element mode, since there is no editor in Object mode.
    move->Transform()->SetPosition(move->Transform()->Position() + offset);
    tool->GetEditor()->SetPosition(tool->GetEditor()->Position() + offset);
  }
  static float Right(const PKMesh& mesh) {
    // Starts far below any vertex of the test meshes. The const_cast is there because Positions
    // cannot be called on a const mesh; the loop only reads.
    float right = -1e9f;
    for (const Vector3& p : const_cast<PKMesh&>(mesh).Positions()) right = std::max(right, p.x);
    return right;
  }
};

TEST_F(PivotTest, ThePivotSitsAtTheSelectionTurnedByTheSetting) {
  PKMesh* cube = Cube({2, 0, 0});
  SelectInFaceMode(*cube, {0});
  PlykitIntegration::IMeshEditor* faces = tool->GetEditor();
  EXPECT_LT((tool->Pivot()->Position() - faces->Position()).Magnitude(), 1e-5f);

  editor->Tools()->SetPivotRotation(RuntimePivotRotation::Global);
  EXPECT_TRUE(faces->GlobalMode());
  EXPECT_EQ(tool->Pivot()->Rotation(), Quaternion::identity);
  // UV editing takes the editor's rotation whatever the setting.
  tool->SetUVEditingMode(true);
  EXPECT_EQ(tool->GetPivotRotation(faces), faces->Rotation());
  // Also updates the editor: its global mode goes off during UV editing although the setting is
  // still Global.
  tool->TryUpdatePivotTransform();
  EXPECT_FALSE(faces->GlobalMode());
  tool->SetUVEditingMode(false);

  editor->Tools()->SetPivotMode(RuntimePivotMode::Pivot);
  EXPECT_FALSE(faces->CenterMode());
  EXPECT_LT((tool->Pivot()->Position() - faces->Position()).Magnitude(), 1e-5f);
}

TEST_F(PivotTest, PivotSettingsAreToastedAndUndoable) {
  toasts.clear();
  editor->Tools()->SetPivotMode(RuntimePivotMode::Pivot);
  EXPECT_EQ(TakeToasts(), std::vector<std::string>{"Last Active Element Pivot"});
  editor->Tools()->SetPivotRotation(RuntimePivotRotation::LocalObject);
  EXPECT_EQ(TakeToasts(), std::vector<std::string>{"LocalObject Orientation"});

  // Undoing a setting toasts the value it returns to, not an "Undo" text. The rotation was changed
  // last, so it comes back first, followed by the pivot mode.
  Undo()->Undo();
  EXPECT_EQ(editor->Tools()->PivotRotation(), RuntimePivotRotation::Local);
  EXPECT_EQ(TakeToasts().back(), "Local Orientation");
  Undo()->Undo();
  EXPECT_EQ(editor->Tools()->PivotMode(), RuntimePivotMode::Center);
  EXPECT_EQ(TakeToasts().back(), "Center Pivot");
}

TEST_F(PivotTest, UVEditingLocksTheHandlesToThePlane) {
  PKMesh* cube = Cube();
  SelectInFaceMode(*cube, {0});
  // A true field means locked. Free rotation is already locked for faces before UV editing starts.
  EXPECT_TRUE(Locks().RotationFree);
  EXPECT_FALSE(Locks().PositionZ);
  EXPECT_FALSE(Locks().PositionX);

  tool->SetUVEditingMode(true);
  QvCommon::LockAxes& faces = Locks();
  // What remains is movement in a plane: shifting and scaling in x and y, and turning about z.
  const bool locked[] = {faces.RotationX, faces.RotationY, faces.RotationScreen, faces.ScaleZ, faces.PositionZ,
                         faces.PivotRotation};
  for (bool lock : locked) EXPECT_TRUE(lock);
  const bool free[] = {faces.PositionX, faces.PositionY, faces.RotationZ, faces.ScaleX, faces.ScaleY};
  for (bool lock : free) EXPECT_FALSE(lock);

  // Without whole faces nothing but screen-free rotation is left.
  tool->SetMode(PlykitToolMode::Edge);
  // One edge encloses no face, so even the x and y axes that were free for a whole face are now
  // locked.
  auto edge = std::make_shared<MeshSelection>();
  edge->SetEdges(*cube, std::vector<PlykitIntegration::PKEdge>{cube->Edges().front()});
  tool->SetSelection(edge);
  EXPECT_TRUE(Locks().PositionX);
  EXPECT_TRUE(Locks().ScaleY);
}

TEST_F(PivotTest, ANonTransformToolParksTheMode) {
  PKMesh* cube = Cube();
  SelectInFaceMode(*cube, {0});
  // Choosing the tool is what changes the mode here, with no SetMode call. The tool remembers Face
  // and its selection and returns to both once a transform tool is current.
  editor->Tools()->SetCurrent(RuntimeTool::Sculpt);
  EXPECT_EQ(tool->Mode(), PlykitToolMode::Custom);
  editor->Tools()->SetCurrent(RuntimeTool::Move);
  EXPECT_EQ(tool->Mode(), PlykitToolMode::Face);
  EXPECT_EQ(SelectedFaces(tool->GetEditor()->GetSelection(), *cube), std::vector<int>{0});
}

TEST_F(PivotTest, AMoveDragIsOneStep) {
  PKMesh* cube = Cube();
  SelectInFaceMode(*cube, {0});
  const float right = Right(*cube);
  BeginDrag(move);
  // The handle's own undo is off during an element drag and back on afterwards, so the drag leaves
  // just the one step that is counted below.
  EXPECT_FALSE(move->EnableUndo);
  MoveBy({1, 0, 0});
  EndDrag(move);
  EXPECT_TRUE(move->EnableUndo);
  EXPECT_GT(Right(*cube), right + 0.5f);
  toasts.clear();
  Undo()->Undo();
  EXPECT_EQ(TakeToasts(), std::vector<std::string>{"Undo Move"});
  EXPECT_NEAR(Right(*cube), right, 1e-5f);
  EXPECT_FALSE(Undo()->CanUndo());
  Undo()->Redo();
  EXPECT_GT(Right(*cube), right + 0.5f);
}

TEST_F(PivotTest, AHeldGrabExtrudesFirstAndIsTwoSteps) {
  PKMesh* cube = Cube();
  SelectInFaceMode(*cube, {0});
  const int faces = FaceCount(*cube);
  QvCommon::Tapwell::isTapwellButtonPressed = true;
  toasts.clear();
  BeginDrag(move);
  EXPECT_EQ(TakeToasts(), (std::vector<std::string>{"Extrude", ""}));
  // The extrusion happens as the drag begins, before anything has moved.
  EXPECT_GT(FaceCount(*cube), faces);
  MoveBy({0, 0, -1});
  EndDrag(move);
  // One undo takes back the move and the other the extrusion; nothing may be left after the two.
  Undo()->Undo();
  Undo()->Undo();
  EXPECT_EQ(FaceCount(*cube), faces);
  EXPECT_FALSE(Undo()->CanUndo());
}

// The history as its steps read: undo every step (collecting the toasts), then redo them all again.
std::vector<std::string> ListHistory(QvCommon::IRuntimeUndo& undo, std::vector<ShownToast>& toasts) {
  std::vector<std::string> listed;
  int steps = 0;
  for (; undo.CanUndo(); ++steps) {
    // Cleared before each undo so that the text listed belongs to that step.
    toasts.clear();
    undo.Undo();
    listed.push_back(toasts.empty() ? "(silent undo)" : toasts.back().text);
  }
  // Redoes exactly as many steps as were undone. If a step was already on the redo side before the
  // call, CanRedo is still true afterwards and the list ends with "(redo left)".
  for (int i = 0; i < steps; ++i) undo.Redo();
  listed.push_back(undo.CanRedo() ? "(redo left)" : "(no redo)");
  return listed;
}

TEST_F(PivotTest, AHeldGrabReleasedInPlaceLeavesMeshAndHistoryAsBefore) {
  PKMesh* cube = Cube();
  SelectInFaceMode(*cube, {0});
  // A plain drag first, with the button up, so that the history holds one real step which the
  // cancelled grabs below must leave alone.
  BeginDrag(move);
  MoveBy({1, 0, 0});
  EndDrag(move);
  const int faces = FaceCount(*cube);
  const auto before = cube->GetState(true);
  QvCommon::Tapwell::isTapwellButtonPressed = true;
  for (QvHandles::BaseHandle* handle : {static_cast<QvHandles::BaseHandle*>(move),
                                        static_cast<QvHandles::BaseHandle*>(scale)}) {
    SCOPED_TRACE(handle->SceneObject()->Name());
    BeginDrag(handle);
    EXPECT_GT(FaceCount(*cube), faces);
    // Released without a move: the extruded faces are removed again and the original face is
    // selected as before.
    EndDrag(handle);
    EXPECT_EQ(FaceCount(*cube), faces);
    EXPECT_EQ(toasts.back().text, "");
    EXPECT_FALSE(Undo()->CanRedo()) << "the automatic step is dropped, not left on the redo side";
    EXPECT_EQ(SelectedFaces(tool->CurrentSelection(), *cube), std::vector<int>{0});
  }
  EXPECT_EQ(cube->GetState(true)->Positions, before->Positions);
  EXPECT_EQ(ListHistory(*Undo(), toasts), (std::vector<std::string>{"Undo Move", "(no redo)"}));
}

TEST_F(PivotTest, OutlinesHideWhileANonTransformToolIsCurrent) {
  // The main camera is static, so it is set to this window's camera for the test and cleared at
  // the end.
  QvCommon::TapwellCamera::main = VornEngine::Ref<VornEngine::Camera>(window->Camera());
  auto* outlines = window->Camera()->SceneObject()->AddComponent<QvCommon::OutlineEffect>();
  PKMesh* cube = Cube();
  SelectInFaceMode(*cube, {0});
  editor->Tools()->SetCurrent(RuntimeTool::Sculpt);
  // Hidden means zero alpha and zero blur on the same component; returning to a transform tool
  // restores the defaults.
  EXPECT_EQ(outlines->OutlineColor.a, 0.0f);
  EXPECT_EQ(outlines->BlurSize, 0.0f);
  editor->Tools()->SetCurrent(RuntimeTool::Move);
  EXPECT_EQ(outlines->OutlineColor, QvCommon::OutlineEffect::DefaultOutlineColor);
  EXPECT_EQ(outlines->BlurSize, QvCommon::OutlineEffect::DefaultBlurSize);
  QvCommon::TapwellCamera::main = nullptr;
}

TEST_F(PivotTest, RotateAndScaleRecordOnlyWhatChanged) {
  PKMesh* cube = Cube();
  SelectInFaceMode(*cube, {0});
  // Begun and ended with no change in between, so no step is recorded.
  BeginDrag(rotate);
  EndDrag(rotate);
  EXPECT_FALSE(Undo()->CanUndo());

  BeginDrag(rotate);
  tool->Pivot()->SetRotation(Quaternion::Euler(0, 0, 90));
  EndDrag(rotate);
  EXPECT_TRUE(Undo()->CanUndo());

  BeginDrag(scale);
  tool->Pivot()->SetLocalScale({2, 2, 2});
  EndDrag(scale);
  // The scale of a drag is reset when it ends, so the next one starts from 1 and not from 2.
  EXPECT_EQ(tool->Pivot()->LocalScale(), Vector3::one);
  toasts.clear();
  Undo()->Undo();
  EXPECT_EQ(TakeToasts(), std::vector<std::string>{"Undo Scale"});
  Undo()->Undo();
  EXPECT_EQ(TakeToasts(), std::vector<std::string>{"Undo Rotate"});
  EXPECT_FALSE(Undo()->CanUndo());
}

TEST_F(PivotTest, DragsOfObjectsAreLeftToTheHandles) {
  PKMesh* cube = Cube();
  editor->Selection()->SetActiveObject(cube->SceneObject());
  BeginDrag(move);
  // No elements are being edited, so the handle keeps its own undo, unlike in an element drag.
  EXPECT_TRUE(move->EnableUndo);
  EndDrag(move);
}

TEST_F(PivotTest, AutomaticUVDragsAreValueSteps) {
  PKMesh* cube = Cube();
  SelectInFaceMode(*cube, {0});
  auto* autoUV = tool->SceneObject()->GetComponent<PlykitIntegration::PKAutoUVEditor>();
  autoUV->SetAutoUV(tool->CurrentSelection(), true);
  tool->SetUVEditingMode(true);
  ASSERT_TRUE(tool->HasSelectedAutoUVs());
  const VornEngine::Vector2 offset = tool->UV()->offset();
  BeginDrag(move);
  // With automatic UVs the drag changes the offset setting, and undo puts back the value held
  // before the drag.
  tool->UV()->SetOffset(offset + VornEngine::Vector2{0.5f, 0});
  EndDrag(move);
  Undo()->Undo();
  EXPECT_EQ(tool->UV()->offset(), offset);
}

TEST_F(PivotTest, MixedUVKindsDragNothing) {
  PKMesh* cube = Cube();
  SelectInFaceMode(*cube, {0, 1});
  auto* autoUV = tool->SceneObject()->GetComponent<PlykitIntegration::PKAutoUVEditor>();
  // One face gets automatic UVs and the other manual ones, so both queries below are true and the
  // drag has no single kind to work on.
  autoUV->SetAutoUV(Faces(*cube, {0}), true);
  autoUV->SetAutoUV(Faces(*cube, {1}), false);
  tool->SetUVEditingMode(true);
  ASSERT_TRUE(tool->HasSelectedAutoUVs());
  ASSERT_TRUE(tool->HasSelectedManualUVs());
  // Drops the steps of the setup, so an empty history at the end means that the drag recorded
  // nothing.
  Undo()->Purge();
  BeginDrag(move);
  MoveBy({1, 0, 0});
  EndDrag(move);
  EXPECT_FALSE(Undo()->CanUndo());
}

}  // namespace
}  // namespace Arbelt::DeDudaziv::Tests
