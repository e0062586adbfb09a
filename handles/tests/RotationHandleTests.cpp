// Turning objects with the rotate handle through scripted pointer frames: steps of the grid, readable Euler
// angles beyond a whole turn, and the axis rings.

#include <gtest/gtest.h>

#include <cmath>

#include "core/ExposeToEditor.h"
#include "handles/FormatN2.h"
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

TEST_F(RotationHandleTest, FreeDragTurnsLikeATrackballAndReportsAllThreeAngles) {
  // Inside the ball, clear of the X and Y rings that the camera sees edge-on through the centre.
  const Vector3 grab{0.4f * unit, 0.4f * unit, 0};
  Press(grab);
  ASSERT_EQ(handle->SelectedAxis(), RuntimeHandleAxis::Free);
  EXPECT_EQ(ToastText(), "") << "no movement, no report";
  PointerTo(ScreenOf(grab) + Vector2{20, 0});  // 10 degrees across the screen
  Release();
  // Moving right turns the front of the ball right: about world up.
  EXPECT_NEAR(std::fabs(TurnAbout(cube->Rotation(), Vector3::up)), 10, 1e-2f);
  EXPECT_NEAR(TurnAbout(cube->Rotation(), Vector3::right), 0, 1e-3f);
  // The vector part of a 10 degree turn, read back as degrees.
  const float reported = std::sin(5 * VornEngine::Mathf::Deg2Rad) / VornEngine::Mathf::PI * 360;
  EXPECT_EQ(ToastText(), "Rotate: 0.00, " + FormatN2(-reported) + ", 0.00");
}

TEST_F(RotationHandleTest, AnAxisRingFacingTheViewerTurnsLikeTheScreenRing) {
  // On the Z ring, which faces the camera: its axis is the viewing axis.
  const Vector3 grab = Vector3{1, 1, 0}.Normalized() * unit;
  Press(grab);
  ASSERT_EQ(handle->SelectedAxis(), RuntimeHandleAxis::Z);
  // Along the ring's tangent: an axis ring unforced would read no turn from it.
  PointerTo(ScreenOf(grab) + Along(30));
  Release();
  EXPECT_NEAR(std::fabs(TurnAbout(cube->Rotation(), Vector3::forward)), 15, 0.05f);
  EXPECT_EQ(ToastText().rfind("Rotate Z: ", 0), 0u) << ToastText();
}

TEST_F(RotationHandleTest, InAFlatViewOnlyTheRingAboutTheViewingAxisTurns) {
  handle->SetCurrentMode(BaseHandle::Mode::XY2D);
  Tick();
  struct Case {
    Vector3 grab;
    RuntimeHandleAxis axis;
    bool turns;
  };
  const Case cases[] = {{Vector3{0.4f, 0.4f, 0} * unit, RuntimeHandleAxis::Free, false},
                        {Vector3{1, 1, 0}.Normalized() * (1.17f * unit), RuntimeHandleAxis::Screen, false},
                        {Vector3{1, 1, 0}.Normalized() * unit, RuntimeHandleAxis::Z, true}};
  for (const Case& c : cases) {
    cube->SetRotation(Quaternion::identity);
    Tick();
    Press(c.grab);
    EXPECT_EQ(handle->SelectedAxis(), c.axis);
    PointerTo(ScreenOf(c.grab) + Along(30) + Vector2{0, 10});
    Release();
    const float turn = std::fabs(TurnAbout(cube->Rotation(), Vector3::forward));
    EXPECT_EQ(turn > 1, c.turns) << static_cast<int>(c.axis) << " turned " << turn;
    EXPECT_NEAR(TurnAbout(cube->Rotation(), Vector3::right), 0, 1e-3f);
    EXPECT_NEAR(TurnAbout(cube->Rotation(), Vector3::up), 0, 1e-3f);
  }
}

}  // namespace
}  // namespace Arbelt::QvHandles::Tests
