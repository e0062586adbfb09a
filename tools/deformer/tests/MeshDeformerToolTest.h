#pragma once
// The deformer tool in the editor's scene window (the camera at (0, 0, -10) looking along +z, the pointer over the
// window): recorded selection switches, the tool on an object of its own and a box lying along world x, exposed to
// the editor, with helpers that select it, deform it and tap at world points.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/ExposeToEditor.h"
#include "core/IRuntimeSelection.h"
#include "editor_shell/ISelectionComponentState.h"
#include "handles/tests/HandleDragTest.h"
#include "platform/engine/Quaternion.h"
#include "tools/deformer/ControlPointPicker.h"
#include "tools/deformer/MeshDeformerTool.h"
#include "tools/deformer/tests/DeformerMeshes.h"

namespace Arbelt::MeshDeformer3::Tests {

using VornEngine::SceneObject;

// The scene window's selection switches: each holds the callers that voted it off.
struct VotingSwitches : QvCommon::ISelectionComponentState {
  QvCommon::IRuntimeSelectionComponent* Component() const override { return nullptr; }
  void CanSelect(const void* c, bool v) override { Vote(select, c, v); }
  void CanSelectAll(const void* c, bool v) override { Vote(selectAll, c, v); }
  void IsBoxSelectionEnabled(const void* c, bool v) override { Vote(box, c, v); }
  void IsPositionHandleEnabled(const void*, bool) override {}
  void IsRotationHandleEnabled(const void*, bool) override {}
  void IsScaleHandleEnabled(const void*, bool) override {}
  void IsRectToolEnabled(const void*, bool) override {}
  void EnableAll(const void*, bool) override {}
  static void Vote(std::vector<const void*>& off, const void* caller, bool on) {
    off.erase(std::remove(off.begin(), off.end(), caller), off.end());
    if (!on) off.push_back(caller);
  }
  std::vector<const void*> select, selectAll, box;
};

class MeshDeformerToolTest : public QvHandles::Tests::HandleDragTest {
 protected:
  void SetUp() override {
    HandleDragTest::SetUp();
    window->IOCContainer().Register<QvCommon::ISelectionComponentState>(&switches);
    tool = SceneObject::Create("MeshDeformer")->AddComponent<MeshDeformerTool>();
    // The editor gives the exposed mesh its collider.
    model = MeshObject(Tube(true, 20), "Model", false);
    model->AddComponent<QvCommon::ExposeToEditor>();
    // The box's axis (local z) along world x, so the camera sees its side.
    model->Transform()->SetRotation(VornEngine::Quaternion::AngleAxis(90, {0, 1, 0}));
    cube->SceneObject()->SetActive(false);
    Tick();
  }

  void SelectModel() { editor->Selection()->Select(model, {VornEngine::Ref<VornEngine::Object>(model)}); }
  Deformer* Deform(Axis axis) {
    SelectModel();
    EXPECT_TRUE(tool->CanDeform());
    tool->DeformAxis(axis);
    tool->SetMode(MeshDeformerToolMode::ControlPoint);
    Tick();
    return model->GetComponent<Deformer>();
  }
  void Tap(const Vector3& world) { tool->SelectControlPoint(*camera, ScreenOf(world)); }
  // Taps control point index of the deformer and checks the picker took it.
  void TapPoint(Deformer& deformer, int index) {
    Tap(deformer.GetControlPoint(index));
    ASSERT_TRUE(tool->Picker()->Selection()) << "point " << index;
    ASSERT_EQ(tool->Picker()->Selection()->Index, index);
    ASSERT_EQ(editor->Selection()->ActiveGameObject(), tool->Picker()->SceneObject());
  }
  static bool Voted(const std::vector<const void*>& off, const void* caller) {
    return std::find(off.begin(), off.end(), caller) != off.end();
  }

  VotingSwitches switches;
  MeshDeformerTool* tool = nullptr;
  SceneObject* model = nullptr;
};

}  // namespace Arbelt::MeshDeformer3::Tests
