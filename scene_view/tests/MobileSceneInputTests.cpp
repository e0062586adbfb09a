// The touch scene driver and its mode bar, with scripted touches.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "core/ExposeToEditor.h"
#include "core/IRuntimeSelection.h"
#include "core/RuntimeTools.h"
#include "platform/engine/Rect.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "scene_view/BoxSelection.h"
#include "scene_view/MobileSceneControls.h"
#include "scene_view/MobileSceneInput.h"
#include "scene_view/RuntimeSceneInput.h"
#include "scene_view/tests/SceneCameraTest.h"

namespace Arbelt::QvHandles {
namespace {

using Mode = MobileSceneControlsMode;
using VornEngine::SceneObject;
using VornEngine::Vector2;
using VornEngine::Vector3;

// The fixture puts the touch driver on a scene view, along with a rectangle selection and one
// selectable target at the origin. Tests script touches or click the bar's buttons, then compare
// the camera, the selection and the current mode.
class MobileSceneInputTest : public SceneCameraTest {
 protected:
  // Replaces the drivers the base fixture would add. It runs before the rest of SetUp below, which
  // already reads driver, and the rectangle selection is in place under the scene object before
  // the driver is added.
  void AddDrivers() override {
    SceneObject* boxObject = SceneObject::Create("BoxSelection");
    boxObject->Transform()->SetParent(sceneObject->Transform(), false);
    box = boxObject->AddComponent<QvCommon::BoxSelection>();
    driver = sceneObject->AddComponent<MobileSceneInput>();
  }

  void SetUp() override {
    SceneCameraTest::SetUp();
    const VornEngine::Rect rect = camera->PixelRect();
    centre = {rect.x + rect.width / 2, rect.y + rect.height / 2};
    window->SetIsPointerOver(true);
    // Tests read the camera right after the Tick of a touch, so movement and rotation must not
    // still be easing towards their goal.
    scene->SetFreeMovementSmoothSpeed(0);
    scene->SetFreeRotationSmoothSpeed(0);
    // The target sits at the pivot, so a tap at the window's centre hits its collider;
    // ExposeToEditor marks it as selectable.
    target = SceneObject::Create("Target");
    target->AddComponent<VornEngine::BoxCollider>();
    target->AddComponent<QvCommon::ExposeToEditor>();
    Tick();
    // The bar is read only after the Tick, because the driver makes it and not the fixture.
    bar = driver->m_sceneControls.Get();
  }

  // One finger down at from, moved to to over one frame each step, lifted.
  void Drag(Vector2 from, Vector2 to, int steps = 1, int tapCount = 0) {
    // The tap count is scripted by hand: 2 marks the second tap of a double tap, which the driver
    // treats differently from a single one.
    Input().BeginTouch(1, from, VornEngine::TouchType::Direct, 1.0f, tapCount);
    Tick();
    for (int i = 1; i <= steps; ++i) {
      // The cast avoids integer division. With two steps the finger is at 0.5 and then exactly 1.0
      // of the way.
      Input().MoveTouch(1, from + (to - from) * (static_cast<float>(i) / steps));
      Tick();
    }
    Input().EndTouch(1);
    Tick();
  }

  // Listeners are invoked directly, so no touch has to land on the bar. A failed assertion leaves
  // only this helper, not the test that called it.
  void Click(const VornEngine::Ref<VornEngine::UI::Button>& button) {
    ASSERT_TRUE(button);
    button->OnClick().Invoke();
  }

  QvCommon::IRuntimeSelection* Selection() const { return editor->Selection(); }
  Vector3 Forward() const { return CameraTransform()->Forward(); }

  QvCommon::BoxSelection* box = nullptr;
  MobileSceneInput* driver = nullptr;
  MobileSceneControls* bar = nullptr;
  SceneObject* target = nullptr;
  Vector2 centre;
};

// ---- The bar ----

TEST_F(MobileSceneInputTest, TheBarIsMadeFromItsTemplateInsideTheWindow) {
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->SceneObject()->Name(), MobileSceneControls::kTemplateName);
  EXPECT_FALSE(bar->SceneObject()->IsTemplate());
  // Being a child of the window's view root is what lets the bar's anchors follow that window's
  // size.
  EXPECT_EQ(bar->Transform()->Parent(), window->ViewRoot());
  // The buttons are the copy's own, not the template's.
  ASSERT_TRUE(bar->m_focusButton);
  EXPECT_FALSE(bar->m_focusButton->SceneObject()->IsTemplate());
  EXPECT_TRUE(bar->m_focusButton->Transform()->IsChildOf(bar->Transform()));
  // Placed by its anchoring along the window's lower edge, each button at its own size and inside the bar.
  const auto corners = [](const VornEngine::Component& ui) {
    // Corner 0 is the lower left and corner 2 the upper right, so their differences give width and
    // height.
    std::array<Vector3, 4> c;
    dynamic_cast<VornEngine::UI::RectTransform*>(ui.Transform())->GetWorldCorners(c);
    return c;
  };
  const auto barCorners = corners(*bar);
  const auto windowCorners = corners(*window->ViewRoot());
  EXPECT_FLOAT_EQ(barCorners[0].x, windowCorners[0].x);
  EXPECT_FLOAT_EQ(barCorners[0].y, windowCorners[0].y);
  EXPECT_FLOAT_EQ(barCorners[2].x, windowCorners[2].x);
  const auto focus = corners(*bar->m_focusButton);
  EXPECT_FLOAT_EQ(focus[2].x - focus[0].x, 56);
  EXPECT_FLOAT_EQ(focus[2].y - focus[0].y, 56);
  EXPECT_GT(focus[0].x, barCorners[0].x);
  EXPECT_LT(focus[2].y, barCorners[2].y);
  EXPECT_FALSE(scene->IsBoxSelectionEnabled()) << "one-finger drags navigate outside rectangle selection";
  EXPECT_EQ(sceneObject->GetComponent<RuntimeSceneInput>(), nullptr) << "the camera adds no desktop driver beside it";
}

// In orbit and view mode the bar shows the button named after the current mode, and clicking it
// switches to the other: OrbitMode leads to View and ViewMode to Orbit. Pan and rectangle
// selection leave only Cancel, which returns to whichever of the two was active before.
TEST_F(MobileSceneInputTest, TheModeButtonsWalkTheStateMachineAndShowTheTabledButtons) {
  // Joins the names of the active buttons in this fixed order, each followed by a space, so one
  // string comparison catches both missing and extra buttons.
  const auto shown = [this] {
    std::string names;
    for (auto* button : {&bar->m_viewModeButton, &bar->m_orbitModeButton, &bar->m_panModeButton,
                         &bar->m_boxSelectionButton, &bar->m_cancelButton, &bar->m_focusButton,
                         &bar->m_resetPositionButton}) {
      if ((*button)->SceneObject()->ActiveSelf()) names += (*button)->SceneObject()->Name() + " ";
    }
    return names;
  };
  std::vector<Mode> announced;
  auto connection = bar->ModeChanged().Subscribe([&](Mode mode) { announced.push_back(mode); });

  struct Step {
    // A pointer to member names the slot and not a button, so the table can be written without a
    // bar and is resolved with bar->* at each click.
    VornEngine::Ref<VornEngine::UI::Button> MobileSceneControls::*button;
    Mode mode;
    const char* visible;
  };
  // Pan is entered from View and rectangle selection from Orbit, so the two Cancel steps must lead
  // to different modes. A Cancel with one fixed target would fail one of them.
  const std::vector<Step> steps = {
      {&MobileSceneControls::m_orbitModeButton, Mode::View, "ViewMode PanMode BoxSelection Focus ResetPosition "},
      {&MobileSceneControls::m_panModeButton, Mode::Pan, "Cancel "},
      {&MobileSceneControls::m_cancelButton, Mode::View, "ViewMode PanMode BoxSelection Focus ResetPosition "},
      {&MobileSceneControls::m_viewModeButton, Mode::Orbit, "OrbitMode PanMode BoxSelection Focus ResetPosition "},
      {&MobileSceneControls::m_boxSelectionButton, Mode::BoxSelection, "Cancel "},
      {&MobileSceneControls::m_cancelButton, Mode::Orbit, "OrbitMode PanMode BoxSelection Focus ResetPosition "},
  };
  EXPECT_EQ(shown(), "OrbitMode PanMode BoxSelection Focus ResetPosition ") << "as the template shows it";
  for (const Step& step : steps) {
    Click(bar->*step.button);
    EXPECT_EQ(bar->CurrentMode(), step.mode);
    EXPECT_EQ(shown(), step.visible) << static_cast<int>(step.mode);
    EXPECT_EQ(driver->CurrentMode(), step.mode);
    EXPECT_EQ(scene->IsBoxSelectionEnabled(), step.mode == Mode::BoxSelection);
  }
  // Exactly one announcement for each click; setting the current mode again must add none.
  EXPECT_EQ(announced.size(), steps.size());
  bar->SetCurrentMode(Mode::Orbit);
  EXPECT_EQ(announced.size(), steps.size()) << "the same mode again is no change";

  // Orthographic views only offer rectangle selection and focus; the bar follows the camera.
  camera->SetOrthographic(true);
  // The bar learns of the projection change during a frame, not from the camera's setter.
  Tick();
  EXPECT_TRUE(bar->IsOrthographicMode());
  EXPECT_EQ(shown(), "BoxSelection Focus ");
  Click(bar->m_boxSelectionButton);
  EXPECT_EQ(shown(), "Cancel ");
}

TEST_F(MobileSceneInputTest, AHandMadeBarKeepsItsOwnLookUntilTheFirstChange) {
  SceneObject* row = SceneObject::Create("Bar");
  // The row stays inactive until its slots are filled, so the component first becomes active with
  // its buttons already assigned. Only three slots are set, so the bar must also cope with empty
  // ones.
  row->SetActive(false);
  auto* own = row->AddComponent<MobileSceneControls>();
  for (auto* slot : {&own->m_viewModeButton, &own->m_cancelButton, &own->m_focusButton}) {
    *slot = SceneObject::Create("Button")->AddComponent<VornEngine::UI::Button>();
  }
  row->SetActive(true);
  Tick();
  EXPECT_TRUE(own->m_viewModeButton->SceneObject()->ActiveSelf());
  EXPECT_TRUE(own->m_cancelButton->SceneObject()->ActiveSelf());
  EXPECT_FALSE(own->m_focusButton->Interactable()) << "nothing selected";

  // No Tick follows, so the button has to react to the selection change itself.
  Selection()->SetActiveObject(target);
  EXPECT_TRUE(own->m_focusButton->Interactable());
  Click(own->m_viewModeButton);  // already orbiting: nothing changes
  EXPECT_TRUE(own->m_cancelButton->SceneObject()->ActiveSelf());
  // This is the first real change, and from here the bar applies its table: neither the view
  // button nor Cancel belongs to an orthographic view in orbit mode.
  own->SetIsOrthographicMode(true);
  EXPECT_FALSE(own->m_viewModeButton->SceneObject()->ActiveSelf());
  EXPECT_FALSE(own->m_cancelButton->SceneObject()->ActiveSelf());
}

TEST_F(MobileSceneInputTest, FocusAndResetPositionMoveTheCamera) {
  target->Transform()->SetPosition({4, 0, 0});
  Selection()->SetActiveObject(target);
  Click(bar->m_focusButton);
  // Focusing moves the camera over time; ten frames of 0.05 s give it half a second to arrive.
  Tick(10, 0.05f);
  EXPECT_NEAR(scene->Pivot().x, 4, 1e-4f);

  // Checked without a Tick, so the reset must take effect at once. It covers both pivots as well
  // as the camera, since a stale pivot would spoil the next orbit.
  Click(bar->m_resetPositionButton);
  EXPECT_NEAR((scene->Pivot() - Vector3::zero).Magnitude(), 0, 1e-4f);
  EXPECT_NEAR((scene->SecondaryPivot() - Vector3::zero).Magnitude(), 0, 1e-4f);
  EXPECT_NEAR((scene->CameraPosition() - Vector3{0, 0, -10}).Magnitude(), 0, 1e-4f);
}

// ---- One finger ----

TEST_F(MobileSceneInputTest, OneFingerOrbitsOrLooksAroundByMode) {
  Drag(centre, centre + Vector2{40, 0});
  // The turn is 10 degrees, which makes the forward vector's x about 0.17, clear of the 0.1 limit.
  EXPECT_GT(std::abs(Forward().x), 0.1f) << "turned by 40 x 0.25 degrees";
  EXPECT_NEAR((scene->CameraPosition() - scene->Pivot()).Magnitude(), 10, 1e-3f);
  EXPECT_NEAR(scene->Pivot().Magnitude(), 0, 1e-4f) << "orbiting keeps the pivot";
  EXPECT_FALSE(editor->Tools()->IsViewing());

  // Back to the start pose, or the turn from the first drag would count towards the second check.
  Click(bar->m_resetPositionButton);
  Click(bar->m_orbitModeButton);  // now looking around
  Drag(centre, centre + Vector2{40, 0}, 1, 1);  // a second touch this soon would count as a double tap
  EXPECT_GT(std::abs(Forward().x), 0.1f);
  // This is the difference between the modes: orbiting moves the camera around a fixed pivot,
  // looking around keeps the camera where it is.
  EXPECT_NEAR((scene->CameraPosition() - Vector3{0, 0, -10}).Magnitude(), 0, 1e-4f) << "the camera turns in place";
}

TEST_F(MobileSceneInputTest, AHeldDoubleTapFliesForwardWhileLookingAround) {
  Click(bar->m_orbitModeButton);
  // The finger rests without moving for five frames, about 0.17 s, so any movement comes from the
  // hold itself.
  const auto hold = [this](int tapCount) {
    Input().BeginTouch(1, centre, VornEngine::TouchType::Direct, 1.0f, tapCount);
    Tick(5, 1.0f / 30);
    Input().EndTouch(1);
    Tick();
  };
  // The single tap is the control: the same hold with a tap count of 1 must leave the camera at z
  // = -10.
  hold(1);
  EXPECT_NEAR(scene->CameraPosition().z, -10, 1e-4f) << "a single tap held only looks around";
  hold(2);
  EXPECT_GT(scene->CameraPosition().z, -10 + 0.1f);
  EXPECT_NEAR(scene->CameraPosition().x, 0, 1e-4f);
}

TEST_F(MobileSceneInputTest, InAnOrthographicViewOneFingerPansUnlessSelectingARectangle) {
  camera->SetOrthographic(true);
  Tick();
  Drag(centre, centre + Vector2{60, 0}, 2);
  EXPECT_NEAR(Forward().x, 0, 1e-4f) << "no turning in orthographic views";
  // Dragging to the right pulls the scene along with the finger, so the camera goes left and its x
  // becomes negative.
  EXPECT_LT(scene->CameraPosition().x, -0.01f) << "grabbed the view and dragged it right";
  // The pivot has to move with the camera, otherwise the pan would turn the view direction.
  EXPECT_NEAR(scene->Pivot().x, scene->CameraPosition().x, 1e-4f);

  const Vector3 before = scene->CameraPosition();
  Click(bar->m_boxSelectionButton);
  Drag(centre, centre + Vector2{60, 0}, 2);
  // The drag that panned before now belongs to the rectangle, so the camera must not move at all.
  EXPECT_NEAR((scene->CameraPosition() - before).Magnitude(), 0, 1e-4f);
}

TEST_F(MobileSceneInputTest, TouchesDoNotNavigateWhileAToolIsActive) {
  // Any object can hold the tool slot; the driver must neither navigate while it is taken nor
  // clear it when the finger lifts.
  editor->Tools()->SetActiveTool(target);
  Drag(centre, centre + Vector2{40, 0});
  EXPECT_NEAR(Forward().x, 0, 1e-4f);
  EXPECT_EQ(editor->Tools()->ActiveTool(), target);
}

// ---- Pinch ----

TEST_F(MobileSceneInputTest, EachPinchStartsFromItsOwnFingerDistance) {
  // Half distances are given from the centre, so 50 to 100 means the gap grows from 100 to 200
  // pixels. It returns the orbit distance after the first frame, before the fingers move.
  const auto pinch = [this](float fromHalf, float toHalf) {
    Input().BeginTouch(1, centre - Vector2{fromHalf, 0});
    Input().BeginTouch(2, centre + Vector2{fromHalf, 0});
    Tick();
    const float first = scene->OrbitDistance();
    Input().MoveTouch(1, centre - Vector2{toHalf, 0});
    Input().MoveTouch(2, centre + Vector2{toHalf, 0});
    Tick();
    Input().EndTouch(1);
    Input().EndTouch(2);
    Tick();
    return first;
  };
  EXPECT_NEAR(pinch(50, 100), 10, 1e-4f) << "the first frame zooms by 0";
  const float afterFirst = scene->OrbitDistance();
  EXPECT_LT(afterFirst, 10) << "spreading the fingers zooms in";
  // The fingers start 400 pixels apart. Had the last gap of 200 been kept, this first frame would
  // already zoom by the difference.
  EXPECT_NEAR(pinch(200, 200), afterFirst, 1e-4f) << "nothing carried over from the last pinch";
  EXPECT_NEAR(Forward().x, 0, 1e-4f) << "orbit mode zooms along the view";
}

TEST_F(MobileSceneInputTest, ARectangleSelectionStillZoomsAndItsEndReturnsToTheRememberedMode) {
  // Leaves the default orbit mode first, so that ending in View proves the earlier mode was
  // remembered and not just reset.
  Click(bar->m_orbitModeButton);
  Click(bar->m_boxSelectionButton);
  ASSERT_TRUE(scene->IsBoxSelectionEnabled());
  Input().BeginTouch(1, centre - Vector2{50, 0});
  Input().BeginTouch(2, centre + Vector2{50, 0});
  Tick();
  Input().MoveTouch(1, centre - Vector2{100, 0});
  Input().MoveTouch(2, centre + Vector2{100, 0});
  Tick();
  Input().EndTouch(1);
  Input().EndTouch(2);
  Tick();
  EXPECT_GT(scene->CameraPosition().z, -10 + 0.01f) << "zoomed towards the point under the fingers";

  SceneObject* other = SceneObject::Create("Other");
  other->AddComponent<QvCommon::ExposeToEditor>();
  Selection()->SetObjects({target});
  // Raises the selection event by hand instead of dragging a rectangle, which tests only the
  // driver's answer to it.
  box->Selection().Raise(box, QvCommon::BoxSelectionArgs{{other}});
  EXPECT_EQ(Selection()->ActiveObject(), other);
  EXPECT_EQ(Selection()->Length(), 1) << "boxed objects replace the selection";
  // A finished rectangle ends its own mode; no Cancel click is needed.
  EXPECT_EQ(bar->CurrentMode(), Mode::View);
  EXPECT_FALSE(scene->IsBoxSelectionEnabled());
}

// ---- Tapping ----

TEST_F(MobileSceneInputTest, ATapSelectsUnlessTheCameraMovedOrASecondFingerJoined) {
  // Pixels dragged in orbit mode, a quarter degree each; the camera counts as moved past about 2.6 degrees.
  for (const auto& [pixels, selects] : {std::pair{0.0f, true}, {8.0f, true}, {12.0f, false}}) {
    // Each round starts from the same pose, so turns do not add up: 8 pixels are 2 degrees and
    // still a tap, 12 pixels are 3 degrees and no longer one.
    Click(bar->m_resetPositionButton);
    Selection()->SetObjects({});
    Drag(centre, centre + Vector2{pixels, 0}, 1, 1);
    EXPECT_EQ(Selection()->ActiveObject(), selects ? target : nullptr) << pixels;
  }

  Click(bar->m_resetPositionButton);
  Input().BeginTouch(1, centre);
  Tick();
  Input().BeginTouch(2, centre + Vector2{40, 0});
  Tick();
  // The first finger lifts without having moved, so only the second touch can be what stops the
  // tap. The selection was left empty by the last round above.
  Input().EndTouch(2);
  Input().EndTouch(1);
  Tick();
  Tick();
  EXPECT_EQ(Selection()->Length(), 0);
}

TEST_F(MobileSceneInputTest, AFlickedPanDoesNotSelect) {
  camera->SetOrthographic(true);
  Tick();
  // Down, one move, up with the object still under the finger: the pan's only step shows in the frame the
  // finger lifts.
  Drag(centre, centre + Vector2{30, 0});
  // Asserted first, because an empty selection would prove nothing if the view had not panned.
  ASSERT_LT(scene->CameraPosition().x, -0.01f);
  EXPECT_EQ(Selection()->Length(), 0);
}

}  // namespace
}  // namespace Arbelt::QvHandles
