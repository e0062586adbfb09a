// Turning objects with the rotate handle through scripted pointer frames: steps of the grid, readable Euler
// angles beyond a whole turn, and the axis rings.

#include <gtest/gtest.h>

#include <cmath>

#include "core/ExposeToEditor.h"
#include "handles/RotationHandle.h"
#include "handles/tests/HandleDragTest.h"
#include "platform/engine/Mathf.h"

namespace Arbelt::QvHandles::Tests {
namespace {

using VornEngine::Quaternion;
using VornEngine::Vector2;
using VornEngine::Vector3;

class RotationHandleTest : public HandleDragTest {
 protected:
  void SetUp() override {
    HandleDragTest::SetUp();
    handle = MakeHandle<RotationHandle>({cube});
    unit = HandleUnit();
  }
  // Presses just outside the ball, up and right of the centre, away from the rings seen edge-on.
  Vector2 PressOnFacingRing() {
    const Vector3 grab = Vector3{1, 1, 0}.Normalized() * (1.1f * unit);
    Press(grab);
    return ScreenOf(grab);
  }
  // Pixels along the ring's tangent at the grab point.
  static Vector2 Along(float pixels) { return Vector2{-1, 1}.Normalized() * pixels; }
  void PointerTo(const Vector2& p) {
    Input().MoveMouse(p);
    Tick();
  }
  // The turn about the world axis, in degrees.
  static float TurnAbout(const Quaternion& q, const Vector3& axis) {
    float degrees = 0;
    Vector3 turnedAbout;
    q.ToAngleAxis(degrees, turnedAbout);
    return degrees * Vector3::Dot(turnedAbout, axis);
  }

  RotationHandle* handle = nullptr;
  float unit = 0;
};

TEST_F(RotationHandleTest, UnitSnappingTurnsOnlyWholeGridSteps) {
  editor->Tools()->SetUnitSnapping(true);
  const Vector2 start = PressOnFacingRing();
  ASSERT_TRUE(handle->IsDragging());
  PointerTo(start + Along(20));  // 10 degrees gathered
  EXPECT_EQ(cube->Rotation(), Quaternion::identity);
  PointerTo(start + Along(40));  // 20 degrees: one step, the rest dropped
  EXPECT_NEAR(std::fabs(TurnAbout(cube->Rotation(), Vector3::forward)), 15, 1e-2f);
  EXPECT_NE(ToastText().find("15.00"), std::string::npos) << ToastText();
  PointerTo(start + Along(60));
  EXPECT_NEAR(std::fabs(TurnAbout(cube->Rotation(), Vector3::forward)), 15, 1e-2f);
  Release();
}

TEST_F(RotationHandleTest, ExposedObjectsKeepEulerAnglesBeyondAWholeTurn) {
  auto* exposed = cube->SceneObject()->AddComponent<QvCommon::ExposeToEditor>();
  handle->SetTargets({cube});
  handle->XSpeed = handle->YSpeed = 5;
  Tick();
  const Vector2 start = PressOnFacingRing();
  // 50 degrees a frame, 400 in all.
  for (int i = 1; i <= 8; ++i) PointerTo(start + Along(10.0f * i));
  Release();
  EXPECT_NEAR(std::fabs(exposed->LocalEuler().z), 400, 0.05f);
  EXPECT_NEAR(exposed->LocalEuler().x, 0, 0.05f);
}

TEST_F(RotationHandleTest, AnAxisRingTurnsAboutItsAxisOnly) {
  camera->Transform()->SetPosition({0, 10, -10});
  camera->Transform()->LookAt(Vector3::zero);
  Tick();
  const float ringUnit = HandleUnit();
  // The near side of the X ring, in the plane facing away from the X axis.
  const Vector3 grab = Vector3{0, 1, -1}.Normalized() * ringUnit;
  Press(grab);
  ASSERT_TRUE(handle->IsDragging());
  ASSERT_EQ(handle->SelectedAxis(), RuntimeHandleAxis::X);
  const Vector2 start = ScreenOf(grab);
  PointerTo(start + Vector2{0, 30});
  Release();
  const Quaternion turned = cube->Rotation();
  EXPECT_GT(std::fabs(TurnAbout(turned, Vector3::right)), 1);
  EXPECT_NEAR(TurnAbout(turned, Vector3::up), 0, 1e-3f);
  EXPECT_NEAR(TurnAbout(turned, Vector3::forward), 0, 1e-3f);
  EXPECT_EQ(ToastText().rfind("Rotate X: ", 0), 0u) << ToastText();
}

}  // namespace
}  // namespace Arbelt::QvHandles::Tests
