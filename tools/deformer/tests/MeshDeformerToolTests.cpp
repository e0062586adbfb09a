// The deformer tool driven as a user would: a mesh selected in the editor's scene window (the camera at (0, 0, -10)
// looking along +z), a box lying along world x, taps at screen points and the position handle on the picker.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/ExposeToEditor.h"
#include "core/IOC.h"
#include "core/IRuntimeSelection.h"
#include "core/IRuntimeUndo.h"
#include "editor_shell/ISelectionComponentState.h"
#include "handles/PositionHandle.h"
#include "handles/tests/HandleDragTest.h"
#include "platform/engine/Find.h"
#include "platform/engine/Quaternion.h"
#include "tools/deformer/ControlPointPicker.h"
#include "tools/deformer/MeshDeformerTool.h"
#include "tools/deformer/Segment.h"
#include "tools/deformer/SplineRenderer.h"
#include "tools/deformer/tests/MeshDeformerToolTest.h"

namespace Arbelt::MeshDeformer3::Tests {
namespace {

using VornEngine::SceneObject;

TEST_F(MeshDeformerToolTest, TheToolIsTheServiceWithAHiddenExposedPicker) {
  EXPECT_EQ(QvCommon::IOC::Resolve<IMeshDeformerTool>(), static_cast<IMeshDeformerTool*>(tool));
  const SceneObject* picker = tool->Picker()->SceneObject();
  EXPECT_EQ(picker->Name(), "ControlPointPicker");
  // The picker hangs under the tool and stays out of the hierarchy view, yet it is exposed to the
  // editor because a picked control point makes it the active selection, which the position handle
  // then moves.
  EXPECT_EQ(picker->Transform()->Parent(), tool->Transform());
  EXPECT_TRUE(VornEngine::HasFlag(picker->HideFlags(), VornEngine::HideFlags::HiddenInHierarchy));
  ASSERT_NE(picker->GetComponent<QvCommon::ExposeToEditor>(), nullptr);
  EXPECT_FALSE(picker->GetComponent<QvCommon::ExposeToEditor>()->CanInspect);
  EXPECT_EQ(tool->Mode(), MeshDeformerToolMode::Object);
}

TEST_F(MeshDeformerToolTest, ModesOutsideObjectVoteTheSelectionSwitchesOffUntilObjectOrTheToolsEnd) {
  int changes = 0;
  VornEngine::ScopedConnection counted = tool->ModeChanged().Subscribe([&] { ++changes; });
  const void* caller = tool;
  tool->SetMode(MeshDeformerToolMode::ControlPoint);
  EXPECT_TRUE(Voted(switches.select, caller) && Voted(switches.selectAll, caller) && Voted(switches.box, caller));
  tool->SetMode(MeshDeformerToolMode::Settings);
  // The switches list callers, so a single entry after two modes means that both voted under the
  // same address. One vote back is then enough to free them.
  EXPECT_EQ(switches.select.size(), 1u);
  tool->SetMode(MeshDeformerToolMode::Object);
  EXPECT_TRUE(switches.select.empty() && switches.selectAll.empty() && switches.box.empty());
  // Three changes for three calls: going from ControlPoint to Settings counts, though the votes
  // stay the same.
  EXPECT_EQ(changes, 3);

  // Move is set first so that None is a real change of the editor's tool, which is what sends the
  // deformer tool back to Object mode.
  editor->Tools()->SetCurrent(QvCommon::RuntimeTool::Move);
  tool->SetMode(MeshDeformerToolMode::ControlPoint);
  editor->Tools()->SetCurrent(QvCommon::RuntimeTool::None);
  EXPECT_EQ(tool->Mode(), MeshDeformerToolMode::Object) << "the editor's tool became none";
  tool->SetMode(MeshDeformerToolMode::Settings);
  // The tool is destroyed while its votes are still cast. The switches belong to the window and
  // outlive it, so votes left behind would block selection for good, with no caller left to
  // withdraw them.
  VornEngine::Object::Destroy(tool->SceneObject());
  Tick();
  EXPECT_TRUE(switches.select.empty() && switches.selectAll.empty() && switches.box.empty());
  EXPECT_EQ(QvCommon::IOC::Resolve<IMeshDeformerTool>(), nullptr);
}

TEST_F(MeshDeformerToolTest, DeformYLaysTheCurveAlongYAndShowsItUndoRemovesTheDeformer) {
  Deformer* deformer = Deform(Axis::Y);
  ASSERT_NE(deformer, nullptr);
  EXPECT_EQ(deformer->Axis(), Axis::Y);
  // The box is longest along z, but the curve must follow the chosen axis through the centre of
  // the mesh, so x and z are 0 at every point.
  for (const Vector3& point : deformer->LocalControlPoints()) {
    EXPECT_FLOAT_EQ(point.x, 0);
    EXPECT_FLOAT_EQ(point.z, 0);
  }
  EXPECT_EQ(deformer->Segments().size(), 1u);
  Spline3::SplineRenderer* curve = model->GetComponent<Spline3::SplineRenderer>();
  EXPECT_TRUE(curve->Enabled());
  EXPECT_EQ(curve->Layer(), editor->CameraLayerSettings().AllScenesLayer);
  EXPECT_FALSE(tool->CanDeform()) << "one deformer an object";

  // One step takes back the whole deformation. The frame after it lets the removed components go
  // before the object is searched for them.
  editor->Undo()->Undo();
  Tick();
  EXPECT_EQ(model->GetComponent<Deformer>(), nullptr);
  EXPECT_TRUE(model->GetComponent<VornEngine::MeshRenderer>()->Enabled());
  EXPECT_TRUE(model->GetComponentsInChildren<Segment>(true).empty());
}

TEST_F(MeshDeformerToolTest, TapsPickPointsSelectTheDeformerOfACopyAndClearOnEmptySpace) {
  Deformer* deformer = Deform(Axis::Z);
  TapPoint(*deformer, 1);
  EXPECT_EQ(tool->SelectedDeformer(), deformer);

  // World y = 4 is far above the box, whose sides reach only about 0.35 from its axis, so the tap
  // hits neither a point nor a copy.
  Tap({0, 4, 0});
  EXPECT_FALSE(tool->Picker()->Selection());
  EXPECT_EQ(editor->Selection()->ActiveGameObject(), nullptr);

  // The inner control points sit at world x = -1 and 1, so x = 0.3 is clear of both and the tap
  // reaches a copy. The selection goes to the object that holds the deformer, not to the copy that
  // was hit.
  Tap({0.3f, 0, 0});  // on the box's near side, between its ends
  EXPECT_FALSE(tool->Picker()->Selection());
  EXPECT_EQ(editor->Selection()->ActiveGameObject(), model);
  EXPECT_EQ(tool->SelectedDeformer(), deformer);

  // Each tap is a step of its own: the first undo takes back the tap on the copy, the second the
  // one on empty space.
  editor->Undo()->Undo();
  editor->Undo()->Undo();
  EXPECT_TRUE(tool->Picker()->Selection()) << "the tap on empty space undone gives the pick back";
}

TEST_F(MeshDeformerToolTest, AppendOnlyAtTheTwoFirstOrLastPointsPrependingAtTheFirstTwo) {
  Deformer* deformer = Deform(Axis::Z);
  // Points 0 and 5 are the terminal points, and the cases below tap them too.
  deformer->SetShowTerminalPoints(true);
  SetPoints(*deformer, StraightPoints(6));
  struct Case {
    int index;
    bool enabled;
    bool prepends;
  };
  // Each case starts from the same six points, because the undo at the end of the loop takes back
  // what Append added. The pick is made afresh by TapPoint.
  for (const Case c : {Case{0, true, true}, {1, true, true}, {2, false, false}, {3, false, false}, {4, true, false},
                       {5, true, false}}) {
    TapPoint(*deformer, c.index);
    EXPECT_EQ(tool->CanAppend(), c.enabled) << "point " << c.index;
    if (!c.enabled) continue;
    const Vector3 first = deformer->GetLocalControlPoint(0);
    tool->Append();
    ASSERT_EQ(deformer->ControlPointCount(), 7) << "point " << c.index;
    // Only a point added at the front changes point 0, so comparing it tells the two ends apart.
    EXPECT_EQ(deformer->GetLocalControlPoint(0) != first, c.prepends) << "point " << c.index;
    // Seven points give 7 - 3 = 4 copies, and six give 3 again after the undo. No frame runs in
    // between, so Append and its undo both rebuild at once.
    EXPECT_EQ(deformer->Segments().size(), 4u) << "rebuilt";
    editor->Undo()->Undo();
    EXPECT_EQ(deformer->ControlPointCount(), 6) << "one undo step, point " << c.index;
    EXPECT_EQ(deformer->Segments().size(), 3u);
  }
}

TEST_F(MeshDeformerToolTest, RemoveNeedsMoreThanOneSegment) {
  Deformer* deformer = Deform(Axis::Z);
  TapPoint(*deformer, 1);
  // Four points make a single curve segment, and with three there would be none left to bend
  // along.
  EXPECT_FALSE(tool->CanRemove());
  tool->Append();
  ASSERT_EQ(deformer->ControlPointCount(), 5);
  // No new tap is made after Append, so a point must still be picked for Remove to act on.
  EXPECT_TRUE(tool->CanRemove());
  tool->Remove();
  EXPECT_EQ(deformer->ControlPointCount(), 4);
  editor->Undo()->Undo();
  EXPECT_EQ(deformer->ControlPointCount(), 5);
}

TEST_F(MeshDeformerToolTest, AnExtendDragDuplicatesThePointOnceAndPlainDragsAddNoRecord) {
  Deformer* deformer = Deform(Axis::Z);
  TapPoint(*deformer, 2);
  ASSERT_NEAR(deformer->GetControlPoint(2).y, 0, 1e-4f);
  // The handle moves the picker's transform, and the tool carries that movement over to the picked
  // control point.
  auto* handle = MakeHandle<QvHandles::PositionHandle>({tool->Picker()->Transform()});
  editor->Tools()->SetActiveTool(handle);
  // An active handle is not enough: until it is being dragged, the call returns false and adds no
  // point.
  EXPECT_FALSE(tool->DragControlPoint(true)) << "no drag yet";
  // The grab point lies on the handle's y arrow, half a handle unit above the point, so the drag
  // moves along y only.
  const Vector3 grab = deformer->GetControlPoint(2) + Vector3{0, 0.5f * HandleUnit(deformer->GetControlPoint(2)), 0};
  Press(grab);
  ASSERT_TRUE(handle->IsDragging());
  editor->Tools()->SetActiveTool(handle);
  EXPECT_TRUE(tool->DragControlPoint(true));
  EXPECT_EQ(deformer->ControlPointCount(), 5);
  DragTo(grab + Vector3{0, 1, 0});
  // The first call with true made the duplicate, and later calls only move it. Adding a point on
  // each call would leave a trail of points along the drag.
  EXPECT_TRUE(tool->DragControlPoint(false));
  EXPECT_EQ(deformer->ControlPointCount(), 5) << "once";
  Release();
  // The duplicate takes index 3 and the pick goes with it, so index 2 keeps its old position.
  EXPECT_GT(deformer->GetControlPoint(3).y, 0.5f) << "the duplicate followed the handle";
  editor->Undo()->Undo();
  Tick();
  // Duplicating and dragging share one record. If the drag had added its own, this undo would take
  // back just the movement and leave five points.
  EXPECT_EQ(deformer->ControlPointCount(), 4) << "one step";
  EXPECT_NEAR(deformer->GetControlPoint(2).y, 0, 1e-4f) << "the dragged point stayed where it was";
}

TEST_F(MeshDeformerToolTest, SubdivideAndItsUndoRestoreTheVertexCountAndRebuild) {
  Deformer* deformer = Deform(Axis::Z);
  const int vertices = deformer->Mesh()->VertexCount();
  int refreshed = 0;
  VornEngine::ScopedConnection counted = Deformer::Refreshed().Subscribe([&](Deformer*) { ++refreshed; });
  ASSERT_TRUE(tool->CanSubdivide());
  tool->Subdivide();
  const int subdivided = deformer->Mesh()->VertexCount();
  EXPECT_GT(subdivided, vertices);
  // The copies must be rebuilt from the new mesh, and the source's collider must switch to it as
  // well, or hits would be tested against the old shape.
  EXPECT_EQ(deformer->Segments()[0]->Mesh()->VertexCount(), subdivided);
  EXPECT_EQ(model->GetComponent<VornEngine::MeshCollider>()->SharedMesh(), deformer->Mesh());
  editor->Undo()->Undo();
  EXPECT_EQ(deformer->Mesh()->VertexCount(), vertices);
  EXPECT_EQ(deformer->Segments()[0]->Mesh()->VertexCount(), vertices);
  EXPECT_EQ(deformer->Mesh()->Name(), "Box");
  editor->Undo()->Redo();
  EXPECT_EQ(deformer->Mesh()->VertexCount(), subdivided);
  // One rebuild each for the subdivide, its undo and its redo. The counter was connected after
  // Deform, so the first build is not among them.
  EXPECT_EQ(refreshed, 3);
}

TEST_F(MeshDeformerToolTest, ASubdivideRecordWhoseMeshesAreGoneDoesNothing) {
  Deformer* deformer = Deform(Axis::Z);
  const int vertices = deformer->Mesh()->VertexCount();
  // The history alone holds the two stored meshes: neither the scene nor the caller uses them.
  std::vector<const VornEngine::Mesh*> used{deformer->Mesh()};
  tool->Subdivide();
  // The frame completes any pending destruction, so that a mesh already on its way out is not
  // counted.
  Tick();
  for (const auto* holder : VornEngine::FindAll<VornEngine::MeshFilter>(true)) used.push_back(holder->SharedMesh());
  for (const auto* collider : VornEngine::FindAll<VornEngine::MeshCollider>(true)) {
    used.push_back(collider->SharedMesh());
  }
  int destroyed = 0;
  for (VornEngine::Mesh* mesh : VornEngine::FindAllIncludingTemplates<VornEngine::Mesh>()) {
    // The name leaves out meshes that do not come from the box, and the list leaves out those
    // still in use. What remains are the two the history stored, for before and after the
    // subdivide.
    if (mesh->Name() != "Box" || std::find(used.begin(), used.end(), mesh) != used.end()) continue;
    // Destroyed at once and not at the end of the frame, so the undo below already finds them
    // gone.
    VornEngine::Object::DestroyImmediate(mesh);
    ++destroyed;
  }
  ASSERT_EQ(destroyed, 2);
  const int subdivided = deformer->Mesh()->VertexCount();
  editor->Undo()->Undo();
  EXPECT_EQ(deformer->Mesh()->VertexCount(), subdivided);
  // If both counts were equal, the check above could not tell a skipped undo from one that was
  // carried out.
  EXPECT_NE(subdivided, vertices);
}

TEST_F(MeshDeformerToolTest, RemoveDeformerLeavesTheUndeformedMeshUnderTheSameNameAndUndoRestoresIt) {
  Deformer* deformer = Deform(Axis::Z);
  SetPoints(*deformer, StraightPoints(5));
  // Removing works on the selected object, so the tool leaves point editing and the model is
  // selected again in place of the picker.
  tool->SetMode(MeshDeformerToolMode::Object);
  SelectModel();
  ASSERT_TRUE(tool->CanDestroy());
  tool->Destroy();
  Tick();
  SceneObject* plain = editor->Selection()->ActiveGameObject();
  ASSERT_NE(plain, nullptr);
  // The plain object is a duplicate that takes the model's place. The model itself is only
  // switched off, which is why the undo can bring back the same deformer and not a rebuilt one.
  ASSERT_NE(plain, model);
  EXPECT_EQ(plain->Name(), "Model");
  EXPECT_EQ(plain->GetComponent<Deformer>(), nullptr);
  EXPECT_EQ(plain->GetComponent<Spline3::BaseSpline>(), nullptr);
  EXPECT_TRUE(plain->GetComponentsInChildren<Segment>(true).empty());
  EXPECT_EQ(plain->Transform()->ChildCount(), 0) << "no part of the curve drawing is left on the plain object";
  EXPECT_TRUE(plain->GetComponent<VornEngine::MeshRenderer>()->Enabled());
  // The plain object shares the source mesh with the deformer, so neither may destroy it while the
  // other is in use.
  EXPECT_EQ(plain->GetComponent<VornEngine::MeshFilter>()->SharedMesh(), deformer->Mesh());
  EXPECT_FALSE(model->ActiveInHierarchy());

  editor->Undo()->Undo();
  Tick();
  EXPECT_TRUE(model->ActiveInHierarchy());
  EXPECT_EQ(model->GetComponent<Deformer>(), deformer);
  // Five points give two copies, the same as before the removal.
  EXPECT_EQ(deformer->Segments().size(), 2u);
  EXPECT_NE(deformer->Segments()[0]->Mesh(), nullptr) << "the duplicate took none of the copies' meshes";
  EXPECT_FALSE(plain->ActiveInHierarchy());
  // Nor the curve drawing's: the restored curve still draws after an edit.
  const Spline3::SplineRenderer* curve = model->GetComponent<Spline3::SplineRenderer>();
  ASSERT_NE(curve->LineMesh(), nullptr);
  deformer->Append(2);
  EXPECT_GT(curve->LineMesh()->VertexCount(), 0);
}

}  // namespace
}  // namespace Arbelt::MeshDeformer3::Tests
