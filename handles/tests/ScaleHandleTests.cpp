// Scaling objects with the scale handle through scripted pointer frames: axis and uniform drags, the unit, the
// lower bound, and the locks in the free drag.

#include <gtest/gtest.h>

#include "core/LockAxes.h"
#include "handles/ScaleHandle.h"
#include "handles/tests/HandleDragTest.h"
#include "platform/engine/Mathf.h"
#include "platform/ui/RectTransform.h"

namespace Arbelt::QvHandles::Tests {
namespace {

using VornEngine::Vector2;
using VornEngine::Vector3;

class ScaleHandleTest : public HandleDragTest {
 protected:
  void SetUp() override {
    HandleDragTest::SetUp();
    handle = MakeHandle<ScaleHandle>({cube});
    unit = HandleUnit();
  }
  // Drags the X axis by the given number of handle units.
  void DragX(float handleUnits) {
    const Vector3 grab{0.6f * unit, 0, 0};
    Press(grab);
    ASSERT_EQ(handle->SelectedAxis(), RuntimeHandleAxis::X);
    DragTo(grab + Vector3{handleUnits * unit, 0, 0});
  }
  // Drags the centre cube right by the given share of a quarter of the window's larger side.
  void DragCentre(float quarters) {
    Press(Vector3::zero);
    ASSERT_EQ(handle->SelectedAxis(), RuntimeHandleAxis::Free);
    const VornEngine::Rect rect = window->ViewRoot()->Rect();
    const float side = VornEngine::Mathf::Max(rect.width, rect.height);
    Input().MoveMouse(ScreenOf(Vector3::zero) + Vector2{quarters * 0.25f * side, 0});
    Tick();
  }
  void ExpectScale(const Vector3& expected) {
    EXPECT_NEAR(cube->LocalScale().x, expected.x, 1e-3f);
    EXPECT_NEAR(cube->LocalScale().y, expected.y, 1e-3f);
    EXPECT_NEAR(cube->LocalScale().z, expected.z, 1e-3f);
  }

  ScaleHandle* handle = nullptr;
  float unit = 0;
};

TEST_F(ScaleHandleTest, AxisDragScalesThatAxisAndADropStartsTheNextAtOne) {
  cube->SetLocalScale({2, 2, 2});
  Tick();
  DragX(0.5f);
  ExpectScale({3, 2, 2});
  EXPECT_EQ(ToastText(), "Scale X: 1.50");
  Release();
  EXPECT_EQ(handle->TargetScale(), Vector3::one);
  DragX(0.5f);
  ExpectScale({4.5f, 2, 2});
}

TEST_F(ScaleHandleTest, UniformDragScalesAllThreeAxes) {
  handle->SetIsUniform(true);
  DragX(0.5f);
  // The view looks down Z, whose scale the 2D mode locks.
  ExpectScale({1.5f, 1.5f, 1});
  camera->Transform()->SetPosition({5, 5, -10});
  camera->Transform()->LookAt(Vector3::zero);
  Release();
  Tick();
  ASSERT_EQ(handle->CurrentMode(), BaseHandle::Mode::XYZ3D);
  cube->SetLocalScale(Vector3::one);
  Tick();
  const Vector3 grab{0.6f * HandleUnit(), 0, 0};
  Press(grab);
  ASSERT_EQ(handle->SelectedAxis(), RuntimeHandleAxis::X);
  DragTo(grab + Vector3{0.5f * HandleUnit(), 0, 0});
  EXPECT_NEAR(cube->LocalScale().x, cube->LocalScale().z, 1e-5f);
  EXPECT_NEAR(cube->LocalScale().x, cube->LocalScale().y, 1e-5f);
  EXPECT_GT(cube->LocalScale().x, 1.1f);
  EXPECT_EQ(ToastText().rfind("Scale XYZ: ", 0), 0u) << ToastText();
}

TEST_F(ScaleHandleTest, UnitSnappingRoundsTheFactorToTheGrid) {
  editor->Tools()->SetUnitSnapping(true);
  const std::pair<float, float> cases[] = {{0.26f, 1.3f}, {0.24f, 1.2f}, {-0.36f, 0.6f}};
  for (const auto& [drag, factor] : cases) {
    cube->SetLocalScale(Vector3::one);
    Tick();
    DragX(drag);
    EXPECT_NEAR(cube->LocalScale().x, factor, 1e-5f) << drag;
    Release();
  }
}

TEST_F(ScaleHandleTest, GridSnappingPutsTheResultingScaleOnAGridOfTwiceTheUnit) {
  handle->SetSnapToGrid(true);
  struct Case {
    bool unitSnapping;
    float drag;
    float scale;  // from 1.05
  };
  // 1.05 x 1.3 = 1.365 lies nearest 1.4 on the grid of 0.2; 1.05 x 1.5 = 1.575 is 7.875 steps: 1.6; without the
  // unit the result stays as it is (1.05 x 1.26).
  const Case cases[] = {{true, 0.3f, 1.4f}, {true, 0.5f, 1.6f}, {false, 0.26f, 1.323f}};
  for (const Case& c : cases) {
    editor->Tools()->SetUnitSnapping(c.unitSnapping);
    cube->SetLocalScale({1.05f, 1, 1});
    Tick();
    DragX(c.drag);
    EXPECT_NEAR(cube->LocalScale().x, c.scale, 1e-4f) << c.drag;
    EXPECT_NEAR(cube->LocalScale().y, 1, 1e-6f) << "on the grid already";
    Release();
  }
}

TEST_F(ScaleHandleTest, GlobalPivotRotationScalesAlongTheWorldAxes) {
  editor->Tools()->SetPivotRotation(QvCommon::RuntimePivotRotation::Global);
  // Turned a quarter about Z: its own Y axis lies along world X.
  cube->SetRotation(VornEngine::Quaternion::Euler(0, 0, 90));
  cube->SetLocalScale({2, 1, 1});
  handle->SetTargets({cube});
  Tick();
  DragX(0.5f);
  ExpectScale({2, 1.5f, 1});
  Release();

  // Local: the handle's X is the object's own X.
  editor->Tools()->SetPivotRotation(QvCommon::RuntimePivotRotation::Local);
  cube->SetLocalScale({2, 1, 1});
  Tick();
  const Vector3 grab = cube->Rotation() * Vector3{0.6f * unit, 0, 0};
  Press(grab);
  ASSERT_EQ(handle->SelectedAxis(), RuntimeHandleAxis::X);
  DragTo(grab + cube->Rotation() * Vector3{0.5f * unit, 0, 0});
  ExpectScale({3, 1, 1});
  Release();
}

TEST_F(ScaleHandleTest, ScalesStayAtOrAboveMinScale) {
  handle->MinScale = {0.5f, 0.5f, 0.5f};
  DragX(-2);
  ExpectScale({0.5f, 1, 1});
}

TEST_F(ScaleHandleTest, FreeDragGrowsEveryUnlockedAxis) {
  DragCentre(1);
  ExpectScale({2, 2, 1});  // Z faces the viewer and is locked in this view
  EXPECT_EQ(ToastText(), "Scale XY: 2.00");
  Release();

  // Locks hold in the free drag too.
  cube->SetLocalScale(Vector3::one);
  cube->SceneObject()->AddComponent<QvCommon::LockAxes>()->ScaleY = true;
  handle->SetTargets({cube});
  Tick();
  DragCentre(1);
  ExpectScale({2, 1, 1});
  Release();

  // A static object does not scale at all.
  cube->SetLocalScale(Vector3::one);
  cube->SceneObject()->SetIsStatic(true);
  handle->SetTargets({cube});
  Tick();
  DragCentre(1);
  ExpectScale({1, 1, 1});
}

}  // namespace
}  // namespace Arbelt::QvHandles::Tests
