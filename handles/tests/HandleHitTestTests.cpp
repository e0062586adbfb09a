// Which handle part lies under the pointer. The camera looks straight at a handle at the origin, so one handle unit
// shows as 90 pixels and the axes point right, up and away from the viewer.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "core/LockObject.h"
#include "handles/tests/HandlesTest.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Screen.h"

namespace Arbelt::QvHandles::Tests {
namespace {

using VornEngine::Mathf;
using VornEngine::Vector3;

class HandleHitTestTest : public HandlesTest {
 protected:
  RuntimeHandleAxis Move(float dx, float dy) {
    return handles->HitTestPositionHandle(*camera, RayNearOrigin(dx, dy), settings, distance);
  }
  RuntimeHandleAxis Rotate(const VornEngine::Ray& ray) {
    return handles->HitTestRotationHandle(*camera, ray, settings, distance);
  }
  RuntimeHandleAxis Scale(float dx, float dy) {
    return handles->HitTestScaleHandle(*camera, RayNearOrigin(dx, dy), settings, distance);
  }

  QvHDrawingSettings settings;
  float distance = 0;
};

TEST_F(HandleHitTestTest, AxisMarginIsInPixelsAndGrowsWithHandleScale) {
  handles->SetPositionHandleArrowOnly(true);
  // 15 pixels above the middle of the X axis.
  EXPECT_EQ(Move(45, 15), RuntimeHandleAxis::None);
  EXPECT_EQ(distance, Mathf::Infinity);
  EXPECT_EQ(Move(45, 9), RuntimeHandleAxis::X);
  EXPECT_NEAR(distance, 9, 0.01f);
  handles->SetHandleScale(2);
  EXPECT_EQ(Move(45, 15), RuntimeHandleAxis::X);
  // The reach beyond the tip is the margin too: one handle unit is 180 pixels now.
  EXPECT_EQ(Move(195, 0), RuntimeHandleAxis::X);
  EXPECT_EQ(Move(205, 0), RuntimeHandleAxis::None);
}

// However thin an arrow, a ring or a scale axis is drawn, a press within half a finger's width of it (7 mm across at
// the screen's dpi) takes it; a press further out does not.
TEST_F(HandleHitTestTest, EveryPartIsAFingerWideToHit) {
  handles->SetPositionHandleArrowOnly(true);
  for (const float dpi : {220.0f, 400.0f}) {
    SCOPED_TRACE(dpi);
    SetScreen(VornEngine::Screen::Width(), VornEngine::Screen::Height(), dpi);
    const float half = dpi * 7 / 25.4f / 2;
    // One handle unit in pixels, as the screen's dpi sizes the handle.
    const float unit = Screen(Vector3::right * ScreenScale()).x - Screen(Vector3::zero).x;
    ASSERT_GT(0.75f * unit, half + 2) << "the Y axis lies out of reach";
    // Beside the X arrow, three quarters along it.
    EXPECT_EQ(Move(0.75f * unit, half - 1), RuntimeHandleAxis::X);
    EXPECT_EQ(Move(0.75f * unit, half + 2), RuntimeHandleAxis::None);
    // Outside the Z ring, which faces the viewer as a circle of one unit, off the line by almost half a finger.
    const float r = (unit + half - 2) / std::sqrt(2.0f);
    EXPECT_EQ(Rotate(RayNearOrigin(r, r)), RuntimeHandleAxis::Z);
    // Beside the scale handle's X axis.
    EXPECT_EQ(Scale(0.75f * unit, half - 1), RuntimeHandleAxis::X);
    EXPECT_EQ(Scale(0.75f * unit, half + 2), RuntimeHandleAxis::None);
  }
}

TEST_F(HandleHitTestTest, MoveHandlePrefersSquaresThenYXZ) {
  // Inside the XY square and within reach of the Y axis: the square wins with its ray distance.
  EXPECT_EQ(Move(4, 10), RuntimeHandleAxis::XY);
  EXPECT_NEAR(distance, -RayNearOrigin(4, 10).Origin().z, 0.01f);

  handles->SetPositionHandleArrowOnly(true);
  // The Z axis points at the viewer: a point at the centre, hit at distance 0, nearer than X or Y.
  EXPECT_EQ(Move(3, 4), RuntimeHandleAxis::Z);
  EXPECT_EQ(distance, 0);

  // A margin longer than the axes makes every hit axis answer 0: exact ties, Y first, then X, then Z.
  handles->SetSelectionMarginPixels(100);
  EXPECT_EQ(Move(50, 50), RuntimeHandleAxis::Y);
  auto lock = std::make_shared<QvCommon::LockObject>();
  lock->SetPositionY(true);
  settings.LockObject = lock;
  EXPECT_EQ(Move(50, 50), RuntimeHandleAxis::X);
  lock->SetPositionX(true);
  EXPECT_EQ(Move(50, 50), RuntimeHandleAxis::Z);
  EXPECT_EQ(distance, 0);
}

TEST_F(HandleHitTestTest, LocksRemoveTheirAxesAndSquares) {
  auto lock = std::make_shared<QvCommon::LockObject>();
  lock->SetPositionX(true);
  settings.LockObject = lock;
  // Inside the XY square, on the X axis: neither may answer.
  EXPECT_EQ(Move(30, 2), RuntimeHandleAxis::None);
  EXPECT_EQ(Move(4, 30), RuntimeHandleAxis::Y);
}

TEST_F(HandleHitTestTest, XZSquareWinsOverTheYAxisSeenFromAbove) {
  camera->Transform()->SetPosition({-6, 8, -6});
  camera->Transform()->LookAt(Vector3::zero);
  const float ss = ScreenScale();
  // A point of the XZ square (on the camera's side) that also lies near the Y axis on screen.
  const Vector3 onSquare = Screen(Vector3{-0.02f, 0, -0.02f} * ss);
  const Vector3 centre = Screen(Vector3::zero);
  ASSERT_LT(std::fabs(onSquare.x - centre.x), 10);
  EXPECT_EQ(handles->HitTestPositionHandle(*camera, RayAt(onSquare.x, onSquare.y), settings, distance),
            RuntimeHandleAxis::XZ);
}

TEST_F(HandleHitTestTest, RotateHandleSphereRingsFreeAndScreen) {
  // Outside the sphere of 1.2 handle units and the margin beyond it.
  EXPECT_EQ(Rotate(RayNearOrigin(135, 0)), RuntimeHandleAxis::None);
  EXPECT_EQ(distance, Mathf::MaxValue);
  // The Z ring faces the viewer as a circle of 90 pixels.
  EXPECT_EQ(Rotate(RayNearOrigin(62, 62)), RuntimeHandleAxis::Z);
  EXPECT_LT(distance, 10);
  // Inside the ring, away from every ring: free; between the ring and the sphere: screen.
  EXPECT_EQ(Rotate(RayNearOrigin(40, 30)), RuntimeHandleAxis::Free);
  EXPECT_EQ(distance, Mathf::MaxValue);
  EXPECT_EQ(Rotate(RayNearOrigin(74, 74)), RuntimeHandleAxis::Screen);
  EXPECT_EQ(distance, Mathf::MaxValue);
}

TEST_F(HandleHitTestTest, RotateRingFarHalfIsNeverHit) {
  camera->Transform()->SetPosition({0, 6, -10});
  camera->Transform()->LookAt(Vector3::zero);
  const float r = ScreenScale();
  // The Y ring lies in the XZ plane: its near half is the half towards the camera (-z).
  const Vector3 nearPoint = Screen(Vector3{0.7071f, 0, -0.7071f} * r);
  const Vector3 farPoint = Screen(Vector3{0.7071f, 0, 0.7071f} * r);
  EXPECT_EQ(Rotate(RayAt(nearPoint.x, nearPoint.y)), RuntimeHandleAxis::Y);
  EXPECT_NE(Rotate(RayAt(farPoint.x, farPoint.y)), RuntimeHandleAxis::Y);
}

TEST_F(HandleHitTestTest, ScaleHandleCentreWinsThenYXZ) {
  // Near the centre and on the X axis: the centre cube.
  EXPECT_EQ(Scale(6, 2), RuntimeHandleAxis::Free);
  EXPECT_NEAR(distance, std::sqrt(40.0f), 0.01f);
  EXPECT_EQ(Scale(50, 5), RuntimeHandleAxis::X);
  // Scale axes are hit whatever the locks say.
  auto lock = std::make_shared<QvCommon::LockObject>();
  lock->SetScaleX(true);
  lock->SetPositionX(true);
  settings.LockObject = lock;
  EXPECT_EQ(Scale(50, 5), RuntimeHandleAxis::X);
  EXPECT_EQ(Scale(300, 300), RuntimeHandleAxis::None);
  EXPECT_EQ(distance, Mathf::Infinity);
  // Beyond the centre's margin but on both axes, with a margin longer than the axes (exact ties): Y.
  handles->SetSelectionMarginPixels(100);
  EXPECT_EQ(Scale(95, 95), RuntimeHandleAxis::Y);
}

TEST_F(HandleHitTestTest, DragPlaneFacesTheCamera) {
  // The Z axis looks straight at the viewer: the plane faces from the handle to the camera.
  settings.Position = {1, 0, 0};
  const VornEngine::Plane facing = handles->GetDragPlane(*camera, {0, 0, 1}, settings);
  EXPECT_EQ(facing.Normal(), (Vector3{-1, 0, -10}).Normalized());
  const VornEngine::Plane viewing = handles->GetDragPlane(*camera, {1, 0, 0}, settings);
  EXPECT_EQ(viewing.Normal(), (Vector3{0, 0, -1}));
  EXPECT_NEAR(viewing.GetDistanceToPoint(settings.Position), 0, 1e-6f);
}

}  // namespace
}  // namespace Arbelt::QvHandles::Tests
