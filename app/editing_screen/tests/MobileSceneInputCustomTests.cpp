// The screen's touch driver: what one finger does in each mode, pinches, taps that select only while the camera
// stayed still, the bar's return from rectangle selection and the reset to the first frame's camera.

#include <gtest/gtest.h>

#include <string>

#include "app/editing_screen/MobileSceneControlsCustom.h"
#include "app/editing_screen/MobileSceneInputCustom.h"
#include "core/ExposeToEditor.h"
#include "core/IRuntimeSelection.h"
#include "core/RuntimeTools.h"
#include "core/RuntimeWindow.h"
#include "core/TapwellCamera.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Camera.h"
#include "platform/input/KeyCode.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/Button.h"
#include "scene_view/BoxSelection.h"
#include "scene_view/RuntimeSceneComponent.h"
#include "scene_view/tests/SceneCameraTest.h"

namespace Arbelt::QvHandles {
namespace {

using Mode = MobileSceneControlsCustom::Mode;
using VornEngine::SceneObject;
using VornEngine::Vector2;
using VornEngine::Vector3;

// Plays scripted touches into the driver and measures the result on the camera, the selection and
// the bar's mode. AddDrivers puts the driver on the scene object and links it to a bar without
// buttons, so tests change modes through the bar's setter. SetUp puts a selectable box in the
// middle of the view, which makes centre a point on the model and corner a point beside it. Each
// touch event is followed by a Tick, as the driver works frame by frame, and baselines are taken
// after the mode has had its own Tick.
class MobileSceneInputCustomTest : public SceneCameraTest {
 protected:
  void AddDrivers() override {
    SceneObject* boxObject = SceneObject::Create("BoxSelection");
    boxObject->Transform()->SetParent(sceneObject->Transform(), false);
    boxObject->AddComponent<QvCommon::BoxSelection>();
    bar = SceneObject::Create("Bar")->AddComponent<MobileSceneControlsCustom>();
    driver = sceneObject->AddComponent<MobileSceneInputCustom>();
    driver->m_sceneControls = bar;
  }

  void SetUp() override {
    SceneCameraTest::SetUp();
    QvCommon::TapwellCamera::main = camera;
    const VornEngine::Rect rect = camera->PixelRect();
    // For a pixel rectangle at (0, 0) of 800 by 600 this gives (400, 300), and the corner below is
    // (40, 40). Adding the rectangle's origin keeps both points inside a window that does not
    // start at zero.
    centre = {rect.x + rect.width / 2, rect.y + rect.height / 2};
    corner = {rect.x + 40, rect.y + 40};
    window->SetIsPointerOver(true);
    scene->SetFreeMovementSmoothSpeed(0);
    scene->SetFreeRotationSmoothSpeed(0);
    target = SceneObject::Create("Target");
    // The collider is what a tap can hit and ExposeToEditor makes the object selectable; the tests
    // that need an object no tap can reach leave the collider out.
    target->AddComponent<VornEngine::BoxCollider>();
    target->AddComponent<QvCommon::ExposeToEditor>();
    Tick();
  }

  // One finger down at from, moved to to in steps, lifted.
  void Drag(Vector2 from, Vector2 to, int steps = 3) {
    Input().BeginTouch(1, from);
    Tick();
    for (int i = 1; i <= steps; ++i) {
      // The cast keeps the division fractional; in integers 1/3 and 2/3 would both be 0. With
      // three steps, a drag from (40, 40) by (60, 20) passes (60, 46.7) and (80, 53.3) and ends at
      // (100, 60).
      Input().MoveTouch(1, from + (to - from) * (static_cast<float>(i) / steps));
      Tick();
    }
    Input().EndTouch(1);
    Tick();
  }
  // Zero steps skip the loop, so nothing is divided by zero, and the finger goes down and up at
  // one point over two frames.
  void Tap(Vector2 at) { Drag(at, at, 0); }

  QvCommon::IRuntimeSelection* Selection() const { return editor->Selection(); }
  Vector3 Forward() const { return CameraTransform()->Forward(); }
  Vector3 Position() const { return CameraTransform()->Position(); }

  MobileSceneControlsCustom* bar = nullptr;
  MobileSceneInputCustom* driver = nullptr;
  SceneObject* target = nullptr;
  Vector2 centre;
  Vector2 corner;
};

TEST_F(MobileSceneInputCustomTest, OneFingerDoesWhatTheModeSays) {
  struct Case {
    Mode mode;
    Vector2 from;
    bool turns, moves;
  };
  // Sculpt and Paint depend on where the finger lands: beside the model it moves the camera, on
  // the model the camera stays still for the brush. Render moves the camera even from the model,
  // and Pan moves it without turning.
  const Case cases[] = {
      {Mode::Orbit, corner, true, true},          {Mode::View, corner, true, true},
      {Mode::Pan, corner, false, true},           {Mode::BoxSelection, corner, false, false},
      {Mode::Render, centre, true, true},         {Mode::Sculpt, corner, true, true},
      {Mode::Sculpt, centre, false, false},       {Mode::Paint, corner, true, true},
      {Mode::Paint, centre, false, false},
  };
  // Looking around also flies forward while the finger is down.
  for (const Case& c : cases) {
    // Undoes the motion of the case before, so each case starts with the model under centre again.
    scene->SetCameraPositionAndPivot({0, 0, -10}, {0, 0, 0});
    bar->SetCurrentMode(c.mode);
    Tick();
    const Vector3 forward = Forward();
    const Vector3 position = Position();
    Drag(c.from, c.from + Vector2{60, 20});
    const std::string label = std::to_string(static_cast<int>(c.mode)) + (c.from == centre ? " on the model" : "");
    // The dot product of two unit directions is the cosine of the angle between them, so 0.9999
    // means that turns under about 0.8 degrees count as none. The next check uses a squared
    // distance: 1e-6 is a move of 0.001.
    EXPECT_EQ(Vector3::Dot(forward, Forward()) < 0.9999f, c.turns) << label;
    EXPECT_EQ((position - Position()).SqrMagnitude() > 1e-6f, c.moves) << label;
  }
}

TEST_F(MobileSceneInputCustomTest, AStillTapSelectsAndOneAfterCameraMotionDoesNot) {
  Tap(centre);
  EXPECT_EQ(Selection()->ActiveObject(), target);

  Selection()->Select(nullptr, {});
  // Down on the model, a small orbit, up where it began.
  Input().BeginTouch(1, centre);
  Tick();
  Input().MoveTouch(1, centre + Vector2{30, 0});
  Tick();
  // The finger returns to its starting point, so the distance between down and up is zero. Only
  // the camera's motion in between tells this from a tap.
  Input().MoveTouch(1, centre);
  Tick();
  Input().EndTouch(1);
  Tick();
  EXPECT_EQ(Selection()->ActiveObject(), nullptr);
}

TEST_F(MobileSceneInputCustomTest, TapsSelectManyInMultiSelectionAndNothingInTheWorkspaceModes) {
  SceneObject* other = SceneObject::Create("Other");
  // It has no collider, so a tap cannot hit it. The tap must add the target to the existing
  // selection, giving 2; replacing it would give 1.
  other->AddComponent<QvCommon::ExposeToEditor>();
  Selection()->Select(other, {other});
  editor->Tools()->SetMultiSelectionMode(QvCommon::MultiSelectionMode::Multi);
  Tap(centre);
  EXPECT_EQ(Selection()->Length(), 2);
  editor->Tools()->SetMultiSelectionMode(QvCommon::MultiSelectionMode::Single);

  for (Mode mode : {Mode::Sculpt, Mode::Paint, Mode::Render}) {
    // Cleared before every mode, or a target selected earlier would still be active and hide what
    // the tap did.
    Selection()->Select(nullptr, {});
    bar->SetCurrentMode(mode);
    Tap(centre);
    EXPECT_EQ(Selection()->ActiveObject(), nullptr) << static_cast<int>(mode);
  }
}

TEST_F(MobileSceneInputCustomTest, TheHoldButtonSelectsManyAndKeepsSculptingDragsFromOrbiting) {
  SceneObject* other = SceneObject::Create("Other");
  other->AddComponent<QvCommon::ExposeToEditor>();
  Selection()->Select(other, {other});
  // Shift stands in for the hold button on the desktop.
  Input().PressKey(VornEngine::KeyCode::LeftShift);
  Tap(centre);
  EXPECT_EQ(Selection()->Length(), 2);

  bar->SetCurrentMode(Mode::Sculpt);
  Tick();
  // Both drags are compared with this one direction: the first must leave it as it is, the second,
  // after the key is released, must turn away from it.
  const Vector3 forward = Forward();
  Drag(corner, corner + Vector2{60, 20});
  EXPECT_GT(Vector3::Dot(forward, Forward()), 0.9999f) << "held, a touch off the model does not orbit";
  Input().ReleaseKey(VornEngine::KeyCode::LeftShift);
  Tick();
  Drag(corner, corner + Vector2{60, 20});
  EXPECT_LT(Vector3::Dot(forward, Forward()), 0.9999f);
}

TEST_F(MobileSceneInputCustomTest, APinchStartsAtZeroDolliesInOrbitAndZoomsTowardThePointerOtherwise) {
  for (Mode mode : {Mode::Orbit, Mode::View}) {
    scene->SetCameraPositionAndPivot({0, 0, -10}, {0, 0, 0});
    bar->SetCurrentMode(mode);
    Tick();
    const Vector3 start = Position();
    const Vector3 forward = Forward();
    Input().BeginTouch(1, centre - Vector2{50, 0});
    Input().BeginTouch(2, centre + Vector2{50, 0});
    Tick();
    Tick();
    EXPECT_LT((Position() - start).Magnitude(), 1e-4f) << "the first pinch frame moves nothing";
    // The fingers go from 100 to 200 pixels apart, and their midpoint stays at centre.
    Input().MoveTouch(1, centre - Vector2{100, 0});
    Input().MoveTouch(2, centre + Vector2{100, 0});
    Tick();
    Tick();
    // Both fingers lift before the next Tick, so no frame sees a single finger, which would turn
    // the camera in these modes.
    Input().EndTouch(1);
    Input().EndTouch(2);
    Tick();
    // Spreading the fingers moves the camera along its view toward the middle of the screen, without turning it;
    // the fingers' midpoint stays put, so the pan that runs with the pinch moves nothing sideways.
    EXPECT_GT((Position() - start).Magnitude(), 1e-3f) << static_cast<int>(mode);
    EXPECT_GT(Vector3::Dot(forward, Forward()), 0.9999f) << static_cast<int>(mode);
    EXPECT_NEAR(Position().x, 0, 1e-3f) << static_cast<int>(mode);
    EXPECT_NEAR(Position().y, 0, 1e-3f) << static_cast<int>(mode);
  }
}

TEST_F(MobileSceneInputCustomTest, BoxSelectionReturnsTheBarToItsModeAndResetGoesToTheFirstFrame) {
  bar->SetCurrentMode(Mode::View);
  bar->m_boxSelectionButton = nullptr;
  bar->SetCurrentMode(Mode::BoxSelection);
  EXPECT_TRUE(scene->IsBoxSelectionEnabled());
  driver->OnBoxSelection({target});
  // The box mode was entered through the setter and not by a click on its button, so the bar
  // returns to Orbit, its starting mode, and not to the View set just before. After a click it
  // returns to the mode that was current.
  EXPECT_EQ(bar->CurrentMode(), Mode::Orbit) << "cancel goes back to the mode stored on entering";
  EXPECT_FALSE(scene->IsBoxSelectionEnabled());
  EXPECT_EQ(Selection()->ActiveObject(), target);

  const Vector3 first = Position();
  Drag(corner, corner + Vector2{80, 40});
  // Without a real move the reset check below would pass even if the reset did nothing.
  ASSERT_NE(Position(), first);
  driver->OnResetPosition();
  Tick();
  EXPECT_LT((Position() - first).Magnitude(), 1e-3f);
  EXPECT_LT((scene->Pivot() - Vector3{0, 0, 0}).Magnitude(), 1e-3f);
}

TEST_F(MobileSceneInputCustomTest, XRayFollowsTheLiveInstanceOnly) {
  MobileSceneInputCustom::ToggleXray(true);
  EXPECT_TRUE(driver->xRay);
  VornEngine::Object::Destroy(sceneObject);
  Tick();
  EXPECT_FALSE(MobileSceneInputCustom::Instance);
  // No instance is alive any more, so the check is simply that this static call returns without
  // touching the destroyed driver.
  MobileSceneInputCustom::ToggleXray(false);
}

}  // namespace
}  // namespace Arbelt::QvHandles
