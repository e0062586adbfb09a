/*
 * Exercises the scene view's camera component: orbiting, zooming, panning, flying, framing,
 * choosing a cursor and working with an orientation gizmo and a grid. The tests call the component
 * directly and compare the camera's pose, the two pivots and the orbit distance with values worked
 * out from a starting view at (0, 0, -10), looking along +z at a pivot in the origin. Tick runs
 * frames of a chosen length, which the first-frame set-up, the focus animation and the grid's
 * fading depend on. The gizmo and grid fixtures override AddDrivers to put their object under the
 * camera's own.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/Rect.h"

#include "core/ExposeToEditor.h"
#include "core/IRuntimeSelection.h"
#include "core/Run.h"
#include "core/RuntimeTools.h"
#include "handles/HandrelComponent.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Plane.h"
#include "platform/input/Cursor.h"
#include "scene_view/RuntimeSceneInput.h"
#include "scene_view/SceneGrid.h"
#include "scene_view/RuntimeSelectionInput.h"
#include "scene_view/SceneGizmo.h"
#include "scene_view/tests/SceneCameraTest.h"

namespace Arbelt::QvHandles {
namespace {

using VornEngine::Quaternion;
using VornEngine::Vector2;
using VornEngine::Vector3;

constexpr float kTolerance = 1e-4f;

// Screen point in the middle of the camera's pixel rect, whose corner need not be at (0, 0). In
// the starting view the ray through this point runs along +z to the pivot.
Vector3 ViewCentre(const VornEngine::Camera& camera) {
  const VornEngine::Rect rect = camera.PixelRect();
  return {rect.x + rect.width / 2, rect.y + rect.height / 2, 0};
}

// The tolerance bounds the error on each axis separately, not the length of the difference.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = kTolerance) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Distance at which a sphere of radius size just touches a view cone k * fovDegrees wide: at half
// that angle, sin = size / distance. With size 2, 60 degrees and k = 1 it is 2 / sin 30° = 4. The
// tests pass k = 1 for a wide screen and width / height for a tall one.
float FramingDistance(float size, float fovDegrees, float k) {
  return std::abs(size / std::sin(k * fovDegrees * VornEngine::Mathf::PI / 180 / 2));
}

using RuntimeSceneComponentTest = SceneCameraTest;

TEST_F(RuntimeSceneComponentTest, AWindowWithoutDriversGetsTheDesktopNavigationAndPicking) {
  // Counting the components, rather than finding one, also catches a driver that was added twice.
  EXPECT_EQ(sceneObject->GetComponents<RuntimeSceneInput>().size(), 1u);
  EXPECT_EQ(sceneObject->GetComponents<QvCommon::RuntimeSelectionInput>().size(), 1u);
}

TEST_F(RuntimeSceneComponentTest, AWindowWithItsOwnSelectionDriverGetsNoNavigationDriver) {
  auto* other = VornEngine::SceneObject::Create("OwnDriver");
  // Kept inactive until both components are on it, so that the selection driver is already present
  // when the camera component starts. A frame must run before the outcome is read.
  other->SetActive(false);
  other->AddComponent<RuntimeSceneComponent>();
  other->AddComponent<QvCommon::RuntimeSelectionInputBase>();
  other->SetActive(true);
  Tick();
  EXPECT_EQ(other->GetComponent<RuntimeSceneInput>(), nullptr);
  // The lookup goes by the base class, so a default driver added beside the object's own would
  // make the count 2.
  EXPECT_EQ(other->GetComponents<QvCommon::RuntimeSelectionInputBase>().size(), 1u);
}

TEST_F(RuntimeSceneComponentTest, CreationLooksAtThePivotAndRegistersTheComponent) {
  // The distance from (0, 0, -10) to the pivot in the origin; later tests take it as their
  // starting value.
  EXPECT_FLOAT_EQ(scene->OrbitDistance(), 10);
  ExpectNear(scene->TargetPosition(), {0, 0, -10});
  // One component is registered under three types, so each lookup must give back the same object.
  EXPECT_EQ(window->IOCContainer().Resolve<IScenePivot>(), scene);
  EXPECT_EQ(window->IOCContainer().Resolve<QvCommon::IRuntimeSelectionComponent>(), scene);
  EXPECT_EQ(window->IOCContainer().Resolve<RuntimeSceneComponent>(), scene);
  EXPECT_EQ(scene->PivotTransform()->Parent(), sceneObject->Transform());
  EXPECT_EQ(scene->SecondaryPivotTransform()->Parent(), sceneObject->Transform());
  EXPECT_NE(QvCommon::Run::Instance(), nullptr);
  ASSERT_TRUE(scene->ViewTexture);
  EXPECT_EQ(scene->ViewTexture->Name(), "QvH_Eye");
  EXPECT_EQ(scene->MoveTexture->Name(), "QvH_Hand");
  EXPECT_EQ(scene->FreeMoveTexture->Name(), "QvH_FreeMove");
}

TEST_F(RuntimeSceneComponentTest, OrbitTurnsAboutThePivotAndKeepsTheDistance) {
  scene->Orbit(0, 0, 0);
  ExpectNear(CameraTransform()->Position(), {0, 0, -10});

  // The position follows from the turn: pivot - forward * distance, here (0, 0, 0) - (1, 0, 0) *
  // 10.
  scene->Orbit(90, 0, 0);
  ExpectNear(CameraTransform()->Forward(), {1, 0, 0});
  ExpectNear(CameraTransform()->Position(), {-10, 0, 0});

  scene->Orbit(0, 30, 0);  // -30 about the camera's own right axis: it sinks and looks up
  const Vector3 forward = CameraTransform()->Forward();
  // The sine of 30 degrees. The camera therefore ends at a height of -5, still 10 away from the
  // pivot.
  EXPECT_NEAR(forward.y, 0.5f, kTolerance);
  ExpectNear(CameraTransform()->Position(), forward * -10.0f);
  EXPECT_NEAR(CameraTransform()->Position().Magnitude(), 10, kTolerance);

  scene->SetRotationInvertX(true);
  scene->Orbit(90, 0, 0);
  scene->Orbit(-90, 0, 0);
  ExpectNear(CameraTransform()->Forward(), forward);  // inverted input undoes the turn

  // With rotation switched off the whole call is ignored, including its zoom argument of 1, so the
  // distance stays at 10 too.
  scene->SetCanRotate(false);
  scene->Orbit(45, 0, 1);
  ExpectNear(CameraTransform()->Forward(), forward);
  EXPECT_NEAR(scene->OrbitDistance(), 10, kTolerance);
}

TEST_F(RuntimeSceneComponentTest, OrbitZoomIsScaledByRotationSensitivity) {
  scene->SetRotationSensitivity(2);
  scene->Orbit(0, 0, 0.25f);  // 2 x 0.25 x max(10, 10)
  EXPECT_NEAR(scene->OrbitDistance(), 5, kTolerance);
}

// The distance left is 10 - delta * sensitivity * speed, with a speed of 10 in each of these
// cases. A delta of 2 would give 10 - 20 = -10, beyond the pivot, and is held at 0.01, whereas a
// delta of 1 lands on exactly 0 and is left there.
TEST_F(RuntimeSceneComponentTest, PerspectiveZoomMovesAlongTheViewWithItsLimits) {
  struct Case {
    float delta;
    bool canZoom;
    bool constantSpeed;
    float expected;
  };
  const Case cases[] = {
      {0.5f, true, false, 5},       // speed max(10, 10)
      {1.0f, true, false, 0},       // exactly 0 stays 0
      {2.0f, true, false, 0.01f},   // past the pivot
      {0.5f, false, false, 10},     // zoom switched off
      {0.5f, true, true, 9.5f},     // constant speed: 10 x 0.1
      {-0.5f, true, false, 15},     // zooming out
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "delta " << c.delta);
    // Puts the distance back to 10, since the previous case's zoom changed it.
    scene->SetCameraPosition({0, 0, -10});
    scene->SetCanZoom(c.canZoom);
    scene->SetConstantZoomSpeed(c.constantSpeed);
    scene->SetZoomSensitivity(c.constantSpeed ? 0.1f : 1.0f);
    scene->Zoom(c.delta, Quaternion::identity);
    EXPECT_NEAR(scene->OrbitDistance(), c.expected, kTolerance);
    // The pivot stays in the origin while the camera slides along z, so the distance left is also
    // the camera's depth.
    ExpectNear(CameraTransform()->Position(), {0, 0, -c.expected});
  }
}

TEST_F(RuntimeSceneComponentTest, OrthographicZoomClampsTheSize) {
  camera->SetOrthographic(true);
  camera->SetOrthographicSize(4);
  scene->SetChangeOrthographicSizeOnly(true);
  scene->Zoom(0.5f, Quaternion::identity);
  EXPECT_FLOAT_EQ(camera->OrthographicSize(), 2);
  ExpectNear(CameraTransform()->Position(), {0, 0, -10});  // only the size changes
  EXPECT_FLOAT_EQ(scene->OrbitDistance(), 10);

  // The limits are crossed, so no size can satisfy both and the result shows which one is applied
  // last.
  scene->SetMinOrthoSize(20);
  scene->SetMaxOrthoSize(3);
  scene->Zoom(0.5f, Quaternion::identity);
  EXPECT_FLOAT_EQ(camera->OrthographicSize(), 3);  // the maximum wins over the minimum

  scene->SetChangeOrthographicSizeOnly(false);
  scene->Zoom(0.5f, Quaternion::identity);
  EXPECT_NEAR(scene->OrbitDistance(), 5, kTolerance);  // otherwise it also moves the camera
}

// The sphere is centred on the world origin, not on the pivot or the camera. ClampPosition
// rewrites its second argument in place and returns whether it had to change it.
TEST_F(RuntimeSceneComponentTest, ClampPositionKeepsPointsInsideTheBoundingSphere) {
  scene->SetBoundingSphereRadius(10);
  struct Case {
    Vector3 origin;
    Vector3 position;
    bool moved;
    Vector3 expected;
  };
  const Case cases[] = {
      {{0, 0, 0}, {3, 0, 0}, false, {3, 0, 0}},
      {{20, 0, 0}, {20, 0, 0}, true, {10, 0, 0}},   // no segment: scaled back onto the sphere
      {{0, 0, 0}, {20, 0, 0}, true, {10, 0, 0}},    // where the segment leaves the sphere
      {{0, 5, 0}, {0, 30, 0}, true, {0, 10, 0}},
  };
  for (const Case& c : cases) {
    // A copy, because the call overwrites the point it is given and the table is const.
    Vector3 position = c.position;
    EXPECT_EQ(scene->ClampPosition(c.origin, position), c.moved);
    ExpectNear(position, c.expected);
  }

  // Unlimited, this zoom would give a distance of 10 + 10 * 10 = 110. The camera already sits on
  // the sphere of radius 10, so it stays there, and the orbit distance must match the clamped
  // position rather than the requested one.
  scene->Zoom(-10, Quaternion::identity);  // far out: the camera stops on the sphere
  EXPECT_NEAR(CameraTransform()->Position().Magnitude(), 10, kTolerance);
  EXPECT_NEAR(scene->OrbitDistance(), 10, kTolerance);
}

TEST_F(RuntimeSceneComponentTest, PanKeepsTheGrabbedPointUnderThePointer) {
  const Vector3 centre = ViewCentre(*camera);
  const float x = centre.x;
  const float y = centre.y;
  Input().MoveMouse({x, y});
  Tick();
  // Away from the main pivot, so that the test can tell a shared offset from both pivots being set
  // to the same point.
  scene->SetSecondaryPivot({1, 1, 1});
  scene->BeginPan({x, y, 0});  // nothing to hit and the ground is edge-on: 10 ahead
  ExpectNear(scene->DragPlane().Normal(), {0, 0, -1});
  // The camera at z = -10 plus 10 ahead puts the plane through the origin, which becomes the
  // grabbed point.
  EXPECT_NEAR(scene->DragPlane().GetDistanceToPoint({0, 0, 0}), 0, kTolerance);

  scene->Pan({x + 100, y - 40, 0});
  Vector3 grabbed;
  // The ray is cast again from the moved camera. If the pan was right, the new pointer position
  // meets the plane at the point that was grabbed.
  ASSERT_TRUE(scene->GetPointOnDragPlane({x + 100, y - 40, 0}, grabbed));
  ExpectNear(grabbed, {0, 0, 0});
  const Vector3 moved = CameraTransform()->Position() - Vector3{0, 0, -10};
  // The pointer went right and down and the scene goes with it, so the camera has to move the
  // opposite way, left and up.
  EXPECT_LT(moved.x, 0);
  EXPECT_GT(moved.y, 0);
  // The pivots shift by the same offset as the camera, which is what keeps the orbit distance at
  // 10.
  ExpectNear(scene->Pivot(), moved);
  ExpectNear(scene->SecondaryPivot(), Vector3{1, 1, 1} + moved);
  ExpectNear(scene->TargetPosition(), CameraTransform()->Position());
  EXPECT_NEAR(scene->OrbitDistance(), 10, kTolerance);
}

TEST_F(RuntimeSceneComponentTest, PanMissingTheDragPlaneMovesNothing) {
  const Vector3 centre = ViewCentre(*camera);
  // The centre ray starts at z = -10 and runs along +z. It lies parallel to the first plane and
  // would meet the second only at a distance of -10, so neither gives a point to drag to.
  const VornEngine::Plane planes[] = {
      VornEngine::Plane(Vector3{0, 1, 0}, Vector3{0, 0, 0}),     // edge-on to the centre ray
      VornEngine::Plane(Vector3{0, 0, -1}, Vector3{0, 0, -20}),  // behind the camera
  };
  for (const VornEngine::Plane& plane : planes) {
    scene->SetDragPlane(plane);
    scene->SetLastMousePosition(centre);
    scene->Pan(centre);
    ExpectNear(CameraTransform()->Position(), {0, 0, -10});
    ExpectNear(scene->Pivot(), {0, 0, 0});
  }
}

TEST_F(RuntimeSceneComponentTest, BeginPanAnchorsOnTheGroundInFront) {
  // From here the view slopes down at 45 degrees and its centre ray meets the ground, y = 0, in
  // the origin. The anchor is thus the ground point, not a point at a fixed distance ahead.
  scene->SetCameraPositionAndPivot({0, 5, -5}, {0, 0, 0});
  const Vector3 centre = ViewCentre(*camera);
  const float x = centre.x;
  const float y = centre.y;
  Input().MoveMouse({x, y});
  Tick();
  scene->BeginPan({x, y, 0});
  // The plane faces the camera through the ground point under the pointer.
  ExpectNear(scene->DragPlane().Normal(), -CameraTransform()->Forward());
  EXPECT_NEAR(scene->DragPlane().GetDistanceToPoint({0, 0, 0}), 0, 1e-3f);
}

// Each call covers the fraction smoothSpeed * frame time of the way still to go, at most 1, and a
// speed of 0 means the whole way at once. At speed 10 and 1/30 s a move of 1 gives 1/3.
TEST_F(RuntimeSceneComponentTest, FreeMoveSmoothsTowardsItsTargetAndCarriesThePivot) {
  struct Case {
    float smoothSpeed;
    float expectedX;
  };
  const Case cases[] = {{10, 1.0f / 3}, {0, 1}, {100, 1}};  // 10 x 1/30 s; no smoothing; clamped to 1
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "smooth speed " << c.smoothSpeed);
    // Starts each case from the same pose; otherwise the previous move would add to the next.
    scene->SetCameraPositionAndPivot({0, 0, -10}, {0, 0, 0});
    scene->SetSecondaryPivot({0, 0, 0});
    scene->SetFreeMovementSmoothSpeed(c.smoothSpeed);
    scene->FreeMove({0, 0}, {1, 0, 0}, 0);
    EXPECT_NEAR(CameraTransform()->Position().x, c.expectedX, kTolerance);
    // The pivot keeps its place 10 in front of the camera, so flying leaves the orbit distance
    // alone.
    ExpectNear(scene->Pivot(), CameraTransform()->Position() + Vector3{0, 0, 10});
    ExpectNear(scene->SecondaryPivot(), scene->Pivot());
  }

  scene->SetCameraPositionAndPivot({0, 0, -10}, {0, 0, 0});
  scene->SetFreeMovementSmoothSpeed(10);
  scene->FreeMove({0, 0}, {0, 0.5f, 0}, 0);  // the vertical axis flies forward
  scene->FreeMove({0, 0}, {0, 0, 0}, 0);     // zero input keeps the smoothing going
  // Each of the two calls leaves 2/3 of the remaining way, so 4/9 of the 0.5 is still to go and
  // 5/9 is done: z = -10 + 0.278 = -9.722.
  EXPECT_NEAR(CameraTransform()->Position().z, -10 + 0.5f * (1 - (2.0f / 3) * (2.0f / 3)), kTolerance);
}

TEST_F(RuntimeSceneComponentTest, FreeMoveTurnsWithRotationSmoothing) {
  scene->SetFreeRotationSmoothSpeed(0);
  scene->FreeMove({90, 0}, {0, 0, 0}, 0);
  ExpectNear(CameraTransform()->Forward(), {1, 0, 0});

  // The turn back from 90 to 0 degrees is half done after one call, at 45 degrees, where x and z
  // of the forward vector are both sqrt(0.5) = 0.707.
  scene->SetFreeRotationSmoothSpeed(15);  // half way per 1/30 s frame
  scene->FreeMove({-90, 0}, {0, 0, 0}, 0);
  const Vector3 forward = CameraTransform()->Forward();
  EXPECT_NEAR(forward.x, std::sqrt(0.5f), kTolerance);
  EXPECT_NEAR(forward.z, std::sqrt(0.5f), kTolerance);
}

// Moving forward does not enlarge anything in an orthographic view, so the size has to shrink as
// well. The factor 0.5 takes the size from 4 to 2 and the distance from 10 to 5.
TEST_F(RuntimeSceneComponentTest, OrthographicFreeMoveForwardZoomsInstead) {
  camera->SetOrthographic(true);
  camera->SetOrthographicSize(4);
  scene->SetFreeMovementSmoothSpeed(0);
  scene->FreeMove({0, 0}, {0, 5, 0}, 0);  // my / 10 = 0.5
  EXPECT_FLOAT_EQ(camera->OrthographicSize(), 2);
  EXPECT_NEAR(scene->OrbitDistance(), 5, kTolerance);
  ExpectNear(CameraTransform()->Position(), {0, 0, -5});
}

TEST_F(RuntimeSceneComponentTest, FocusFramesAPointAtOnceOnWideAndTallScreens) {
  const float fov = camera->FieldOfView();
  scene->FocusNoAnimation(Vector3{1, 2, 3}, 2);
  const float wide = FramingDistance(2, fov, 1);
  // The view direction is kept at +z, so the camera backs away from the point along z alone.
  ExpectNear(CameraTransform()->Position(), Vector3{1, 2, 3 - wide});
  EXPECT_NEAR(scene->OrbitDistance(), wide, kTolerance);
  // The orthographic size is set even though the view is in perspective, so a later switch of
  // projection finds the same framing.
  EXPECT_FLOAT_EQ(camera->OrthographicSize(), 2);
  ExpectNear(scene->SecondaryPivot(), {1, 2, 3});

  // On a tall screen the width is the tighter side, so the angle is scaled by 720 / 1280 = 0.5625
  // and the camera stands further back. With a field of view of 60 degrees, 2 / sin 16.875° is
  // about 6.89 instead of 4.
  SetScreen(720, 1280, 96);
  scene->FocusNoAnimation(Vector3{0, 0, 0}, 2);
  EXPECT_NEAR(scene->OrbitDistance(), FramingDistance(2, fov, 720.0f / 1280.0f), kTolerance);
}

TEST_F(RuntimeSceneComponentTest, FocusAnimatesForATenthOfASecond) {
  scene->Focus(Vector3{0, 0, 5}, 2);
  const float distance = FramingDistance(2, camera->FieldOfView(), 1);
  // The pivot jumps to its goal at once; the camera's position is what gets animated.
  ExpectNear(scene->Pivot(), {0, 0, 5});
  ExpectNear(CameraTransform()->Position(), {0, 0, -10});  // nothing moves before the first step
  Tick(0.05f);
  const float halfWay = CameraTransform()->Position().z;
  EXPECT_GT(halfWay, -10);
  EXPECT_LT(halfWay, 5 - distance);
  // Brings the total to 0.11 s, just past the end of the animation, so the camera must be exactly
  // at its goal.
  Tick(0.06f);
  ExpectNear(CameraTransform()->Position(), {0, 0, 5 - distance});
  EXPECT_NEAR(scene->OrbitDistance(), distance, kTolerance);
  EXPECT_FLOAT_EQ(camera->OrthographicSize(), 2);
}

TEST_F(RuntimeSceneComponentTest, FocusSelectedFramesTheActiveObjectUnlessItIsNotSaved) {
  auto* object = VornEngine::SceneObject::Create("Target");
  object->Transform()->SetPosition({5, 0, 0});
  editor->Selection()->SetActiveObject(object);
  scene->FocusNoAnimation(FocusMode::Selected);  // no renderer: framed as a unit box
  ExpectNear(scene->Pivot(), {5, 0, 0});
  ExpectNear(CameraTransform()->Position(), Vector3{5, 0, -FramingDistance(1, camera->FieldOfView(), 1)});

  // The object is moved as well, so framing it by mistake would show up in both the camera and the
  // pivot.
  object->SetHideFlags(VornEngine::HideFlags::NotSavedInBuild);
  object->Transform()->SetPosition({0, 7, 0});
  const Vector3 before = CameraTransform()->Position();
  scene->FocusNoAnimation(FocusMode::Selected);
  ExpectNear(CameraTransform()->Position(), before);
  ExpectNear(scene->Pivot(), {5, 0, 0});
}

TEST_F(RuntimeSceneComponentTest, AutoFocusWaitsForTheFocusAnimationThenFollows) {
  editor->Tools()->SetAutoFocus(true);
  auto* object = VornEngine::SceneObject::Create("Followed");
  object->Transform()->SetPosition({5, 0, 0});
  // Focusing on a transform, not on a point, is what gives auto focus an object to follow.
  scene->Focus(object->Transform());
  // Moved after the focus began: the animation still heads for x = 5, and the step to 6 is left to
  // auto focus.
  object->Transform()->SetPosition({6, 0, 0});
  Tick(0.05f);
  EXPECT_LE(scene->Pivot().x, 5);  // still animating: not following yet
  // Five frames of 0.05 s outlast the animation of 0.1 s and leave frames over for following.
  Tick(5, 0.05f);
  ExpectNear(scene->Pivot(), {6, 0, 0});
  ExpectNear(scene->SecondaryPivot(), {6, 0, 0});
  // Following shifts the camera along with the pivot, so the framing distance for a unit box is
  // kept.
  ExpectNear(CameraTransform()->Position(), Vector3{6, 0, -FramingDistance(1, camera->FieldOfView(), 1)});

  editor->Tools()->SetAutoFocus(false);
  object->Transform()->SetPosition({8, 0, 0});
  Tick();
  ExpectNear(scene->Pivot(), {6, 0, 0});
}

TEST_F(RuntimeSceneComponentTest, AGizmoTurnLocksNavigationButNotDirectFraming) {
  // Starts the lock, which holds until OnSceneGizmoOrientationChanged is called; the two calls
  // belong together.
  scene->OnSceneGizmoOrientationChanging();
  EXPECT_TRUE(scene->IsInputLocked());
  scene->Orbit(45, 0, 0);
  scene->Zoom(0.5f, Quaternion::identity);
  scene->FreeMove({10, 0}, {1, 0, 0}, 0);
  // Framing by mode is blocked like the other navigation, while the call with an explicit point
  // and size below goes through.
  scene->FocusNoAnimation(FocusMode::AllActive);
  ExpectNear(CameraTransform()->Position(), {0, 0, -10});
  ExpectNear(CameraTransform()->Forward(), {0, 0, 1});

  scene->FocusNoAnimation(Vector3{0, 0, 0}, 1);
  EXPECT_NE(CameraTransform()->Position().z, -10);
  const float distance = scene->OrbitDistance();

  // The gizmo turned the camera to look down -x from (10, 0, 0); the pivot follows at the orbit distance.
  CameraTransform()->SetPosition({10, 0, 0});
  CameraTransform()->SetRotation(Quaternion::Euler(0, -90, 0));
  scene->OnSceneGizmoOrientationChanged();
  EXPECT_FALSE(scene->IsInputLocked());
  // The pivot is worked out from the camera's new pose, position + forward * distance, so no jump
  // in distance occurs when orbiting resumes.
  ExpectNear(scene->Pivot(), {10 - distance, 0, 0});
  ExpectNear(scene->SecondaryPivot(), scene->Pivot());
  ExpectNear(scene->TargetPosition(), {10, 0, 0});
}

TEST_F(RuntimeSceneComponentTest, PoseSettersTakeTheTargetPose) {
  scene->SetCameraPositionAndRotation({3, 3, 3}, {0, 90, 0});
  ExpectNear(CameraTransform()->Position(), {0, 0, -10});  // the camera is not moved
  ExpectNear(scene->TargetPosition(), {3, 3, 3});
  // The distance from the target position (3, 3, 3) to the pivot in the origin, about 5.196; the
  // camera itself, still at (0, 0, -10), does not count.
  EXPECT_NEAR(scene->OrbitDistance(), std::sqrt(27.0f), kTolerance);

  camera->SetOrthographic(true);
  scene->SetCameraPosition({0, 0, -20});
  // The inverse of FramingDistance: size = distance * sin(half the field of view), so both
  // projections show the same extent at the pivot.
  EXPECT_NEAR(camera->OrthographicSize(), 20 * std::sin(camera->FieldOfView() * VornEngine::Mathf::Deg2Rad / 2),
              kTolerance);
  ExpectNear(scene->TargetPosition(), {0, 0, -20});

  // Measured from the target position at z = -20 to the new pivot at z = 5.
  scene->SetPivot({0, 0, 5});
  EXPECT_NEAR(scene->OrbitDistance(), 25, kTolerance);
}

// When panning and rotating both apply, the current tool decides: the eye for View, the hand for
// Move. The fifth case follows one that set a cursor, so it shows a real release, and the last
// shows that a mode does not count while the pointer is outside.
TEST_F(RuntimeSceneComponentTest, CursorFollowsTheNavigationMode) {
  struct Case {
    bool over, pan, rotate, freeMove;
    QvCommon::RuntimeTool tool;
    const char* expected;  // null: released
  };
  const Case cases[] = {
      {true, false, false, true, QvCommon::RuntimeTool::Move, "QvH_FreeMove"},
      {true, true, true, false, QvCommon::RuntimeTool::Move, "QvH_Hand"},
      {true, true, true, false, QvCommon::RuntimeTool::View, "QvH_Eye"},
      {true, false, true, false, QvCommon::RuntimeTool::Move, "QvH_Eye"},
      {true, false, false, false, QvCommon::RuntimeTool::Move, nullptr},
      {false, true, false, false, QvCommon::RuntimeTool::Move, nullptr},
  };
  for (const Case& c : cases) {
    editor->Tools()->SetCurrent(c.tool);
    scene->UpdateCursorState(c.over, c.pan, c.rotate, c.freeMove);
    const auto& shown = VornEngine::Cursor::Current().texture;
    if (c.expected) {
      ASSERT_TRUE(shown);
      EXPECT_EQ(shown->Name(), c.expected);
    } else {
      EXPECT_FALSE(shown);
    }
  }
}

// An orientation gizmo under the camera's object, woken after it, and the default desktop driver.
class RuntimeSceneComponentGizmoTest : public SceneCameraTest {
 protected:
  void AddDrivers() override {
    gizmoObject = VornEngine::SceneObject::Create("SceneGizmo");
    gizmoObject->Transform()->SetParent(sceneObject->Transform(), false);
    // Inactive while it is put together, so that its camera is in place by the time the gizmo
    // wakes.
    gizmoObject->SetActive(false);
    gizmoObject->AddComponent<VornEngine::Camera>();
    gizmo = gizmoObject->AddComponent<SceneGizmo>();
    gizmoObject->SetActive(true);
  }

  // A point 48 scaled pixels in from the top right corner, as screen y grows upwards. For a 1280
  // by 720 rect at (0, 0) and scale 1 it is (1232, 672).
  Vector2 GizmoCentre() const {
    const VornEngine::Rect r = camera->PixelRect();
    const float scale = gizmo->Appearance->SceneGizmoScale();
    return {r.x + r.width - 48 * scale, r.y + r.height - 48 * scale};
  }

  VornEngine::SceneObject* gizmoObject = nullptr;
  SceneGizmo* gizmo = nullptr;
};

TEST_F(RuntimeSceneComponentGizmoTest, TheGizmoAmongTheChildrenIsWiredToTheCamera) {
  EXPECT_EQ(scene->SceneGizmo(), gizmo);
  EXPECT_EQ(gizmo->Window(), window);
  EXPECT_EQ(gizmo->Pivot.Get(), scene->PivotTransform());
  EXPECT_TRUE(scene->IsSceneGizmoEnabled());

  // A turn locks navigation until it ends.
  gizmo->ChangeOrientation(Vector3::left);
  EXPECT_TRUE(scene->IsInputLocked());
  // Half a second in ten frames, enough for the animated turn to finish and release the lock.
  Tick(10, 0.05f);
  EXPECT_FALSE(scene->IsInputLocked());
  ExpectNear(CameraTransform()->Forward(), Vector3::left);

  // The projection goes through the gizmo, which switches both cameras; the size keeps the framed extent.
  int projectionChanged = 0;
  gizmo->ProjectionChanged.Subscribe([&projectionChanged] { ++projectionChanged; });
  scene->SetIsOrthographic(true);
  EXPECT_TRUE(camera->Orthographic());
  EXPECT_TRUE(gizmo->IsOrthographic());
  EXPECT_EQ(projectionChanged, 1);
  EXPECT_NEAR(camera->OrthographicSize(),
              std::sin(camera->FieldOfView() * VornEngine::Mathf::Deg2Rad / 2) *
                  (CameraTransform()->Position() - scene->Pivot()).Magnitude(),
              kTolerance);
  // Asking for the projection already in use must not raise the event again, so the counter stays
  // at 1.
  scene->SetIsOrthographic(true);
  EXPECT_EQ(projectionChanged, 1);

  scene->SetIsSceneGizmoEnabled(false);
  EXPECT_FALSE(gizmoObject->ActiveSelf());
  EXPECT_FALSE(scene->IsSceneGizmoEnabled());
}

TEST_F(RuntimeSceneComponentGizmoTest, DestroyingTheCameraLeavesTheGizmoWithoutItsHandlers) {
  // Destroys the component, not its object, so the gizmo below that object survives and can be
  // inspected. The removal takes effect with the next frame, hence the Tick. A handler left behind
  // would call into a destroyed component.
  VornEngine::Object::Destroy(scene);
  Tick();
  EXPECT_FALSE(gizmo->OrientationChanging.HasSubscribers());
  EXPECT_FALSE(gizmo->OrientationChanged.HasSubscribers());
  EXPECT_FALSE(gizmo->ProjectionChanged.HasSubscribers());
}

// With the View tool a left press pans, so the desktop driver sees a click on the gizmo as the start of a pan; the
// gizmo must keep the click.
TEST_F(RuntimeSceneComponentGizmoTest, AClickOnTheGizmoReachesItWithTheDesktopDriver) {
  ASSERT_NE(sceneObject->GetComponent<RuntimeSceneInput>(), nullptr);
  editor->Tools()->SetCurrent(QvCommon::RuntimeTool::View);
  window->SetIsPointerOver(true);
  Input().MoveMouse(GizmoCentre());
  Tick();
  // Hovering must make the gizmo the active tool before the press, because the driver starts no
  // navigation mode while a tool is active.
  ASSERT_EQ(editor->Tools()->ActiveTool(), gizmo);

  Input().PressMouseButton(0);
  Tick();
  EXPECT_FALSE(editor->Tools()->IsViewing());
  EXPECT_EQ(editor->Tools()->ActiveTool(), gizmo);
  Input().ReleaseMouseButton(0);
  Tick();
  // The click is completed by the release, and on the gizmo's centre it switches the projection.
  EXPECT_TRUE(camera->Orthographic());
}

// The same gizmo switched off before it ever woke.
class RuntimeSceneComponentHiddenGizmoTest : public RuntimeSceneComponentGizmoTest {
 protected:
  void AddDrivers() override {
    // Must come first: it creates the gizmo that the next call switches off.
    RuntimeSceneComponentGizmoTest::AddDrivers();
    scene->SetIsSceneGizmoEnabled(false);
  }
};

TEST_F(RuntimeSceneComponentHiddenGizmoTest, TheProjectionSwitchesBothWaysWhileTheGizmoIsHidden) {
  ASSERT_EQ(scene->SceneGizmo(), gizmo);
  EXPECT_FALSE(gizmoObject->ActiveSelf());
  // The hidden gizmo has not woken and cannot carry out the switch, so the view's camera has to
  // change without it.
  scene->SetIsOrthographic(true);
  EXPECT_TRUE(camera->Orthographic());
  scene->SetIsOrthographic(false);
  EXPECT_FALSE(camera->Orthographic());

  // Shown later, the gizmo takes up the view's projection.
  scene->SetIsOrthographic(true);
  scene->SetIsSceneGizmoEnabled(true);
  Tick();
  // The gizmo's camera is read after a frame with the gizmo active, and asserted because the lines
  // below dereference it.
  ASSERT_NE(gizmo->GizmoCamera(), nullptr);
  EXPECT_TRUE(gizmo->GizmoCamera()->Orthographic());
  scene->SetIsOrthographic(false);
  EXPECT_FALSE(camera->Orthographic());
  EXPECT_FALSE(gizmo->GizmoCamera()->Orthographic());
}

// A grid among the camera's children.
class RuntimeSceneComponentGridTest : public SceneCameraTest {
 protected:
  void AddDrivers() override {
    auto* object = VornEngine::SceneObject::Create("Grid");
    object->Transform()->SetParent(sceneObject->Transform(), false);
    grid = object->AddComponent<QvCommon::SceneGrid>();
  }

  // Compares rotations instead of Euler angles, since different angle triples can describe the
  // same turn.
  void ExpectGridTurnedTo(const Vector3& euler) {
    EXPECT_TRUE(grid->Transform()->Rotation() == VornEngine::Quaternion::Euler(euler))
        << euler.x << "," << euler.y << "," << euler.z;
  }

  QvCommon::SceneGrid* grid = nullptr;
};

// At the grid's own height the plane is seen edge-on, so alpha falls by 25 per second: 1 - 25 *
// 0.02 = 0.5. Elsewhere it rises by 5 per second with no upper limit: four frames of 0.25 s take
// it from 1 to 6.
TEST_F(RuntimeSceneComponentGridTest, APerspectiveViewFadesTheGridOutAtItsHeightAndInElsewhereUnclamped) {
  ASSERT_EQ(scene->Grid(), grid);
  grid->SetAlpha(1);
  Tick(0.02f);
  EXPECT_NEAR(grid->Alpha(), 1 - 25 * 0.02f, 1e-4f) << "the camera is at the grid's height";

  scene->SetCameraPositionAndPivot({0, 5, -10}, Vector3::zero);
  grid->SetAlpha(1);
  Tick(4, 0.25f);
  EXPECT_NEAR(grid->Alpha(), 6, 1e-3f);
}

TEST_F(RuntimeSceneComponentGridTest, AnOrthographicViewTurnsTheGridAcrossItsAxisAndFadesItInAtRest) {
  camera->SetOrthographic(true);
  grid->SetAlpha(0);
  Tick(0.1f);
  EXPECT_NEAR(grid->Alpha(), 0, 1e-6f) << "the first frame only notes the pose";
  // A flat grid would be edge-on to a view along z; a quarter turn about x makes it face the
  // camera.
  ExpectGridTurnedTo({90, 0, 0});
  // The pose is unchanged since the last frame, so the fade-in runs: 5 * 0.1 = 0.5.
  Tick(0.1f);
  EXPECT_NEAR(grid->Alpha(), 0.5f, 1e-4f);

  scene->SetCameraPositionAndPivot({10, 0, 0}, Vector3::zero);  // along -x
  Tick(0.1f);
  EXPECT_NEAR(grid->Alpha(), 0.5f, 1e-4f) << "no fading while the view moves";
  ExpectGridTurnedTo({0, 0, 90});
  scene->SetCameraPositionAndPivot({0, 10, 0}, Vector3::zero);  // straight down
  Tick(0.1f);
  ExpectGridTurnedTo({0, 0, 0});

  // A gizmo turn hides the grid and holds it hidden until the turn ends.
  scene->OnSceneGizmoOrientationChanging();
  EXPECT_EQ(grid->Alpha(), 0);
  // Two frames at rest would otherwise fade the grid in, so a value of 0 shows that the turn is
  // holding it.
  Tick(2, 0.1f);
  EXPECT_EQ(grid->Alpha(), 0);
  scene->OnSceneGizmoOrientationChanged();
  Tick(2, 0.1f);
  EXPECT_GT(grid->Alpha(), 0);
}

TEST_F(RuntimeSceneComponentGridTest, BackToPerspectiveTheGridLiesFlatAndHidesAtTheCamerasHeight) {
  camera->SetOrthographic(true);
  scene->SetCameraPositionAndPivot({10, 0, 0}, Vector3::zero);
  Tick();
  ExpectGridTurnedTo({0, 0, 90});
  grid->SetAlpha(1);
  camera->SetOrthographic(false);
  // The projection was set on the camera directly, so the component has to be told. No frame runs
  // in between: the grid is laid flat and hidden within this call, the camera being at height 0
  // like the grid.
  scene->OnSceneGizmoProjectionChanged();
  ExpectGridTurnedTo({0, 0, 0});
  EXPECT_EQ(grid->Alpha(), 0);
}

}  // namespace
}  // namespace Arbelt::QvHandles
