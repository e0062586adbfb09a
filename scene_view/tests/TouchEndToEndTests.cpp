// A scene window assembled as the app's first screen assembles it (handles, box selection, outline, orientation
// gizmo, tool keys, undo keys) but driven by the touch driver, used the way fingers use a tablet.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "core/ExposeToEditor.h"
#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/IRuntimeSelection.h"
#include "core/IRuntimeUndo.h"
#include "core/RegisterCoreRenderingTypes.h"
#include "core/RuntimeTools.h"
#include "core/RuntimeUndoInput.h"
#include "core/RuntimeWindow.h"
#include "core/Tapwell.h"
#include "core/TapwellCamera.h"
#include "handles/HandrelComponent.h"
#include "handles/PositionHandle.h"
#include "handles/RegisterHandlesTypes.h"
#include "platform/engine/Color.h"
#include "platform/engine/Rect.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/Shader.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "scene_view/BoxSelection.h"
#include "scene_view/MobileSceneControls.h"
#include "scene_view/MobileSceneInput.h"
#include "scene_view/RegisterSceneViewTypes.h"
#include "scene_view/RuntimeSceneComponent.h"
#include "scene_view/RuntimeSceneInput.h"
#include "scene_view/RuntimeToolsInput.h"
#include "scene_view/SceneGizmo.h"
#include "scene_view/base/GraphicsUtility.h"
#include "scene_view/base/RegisterSceneViewBaseTypes.h"
#include "scene_view/base/RenderPipelineInfo.h"
#include "scene_view/SceneWindowParts.h"
#include "testing/EngineTest.h"

namespace Arbelt::QvHandles {
namespace {

using Mode = MobileSceneControls::Mode;
using VornEngine::Ref;
using VornEngine::SceneObject;
using VornEngine::Vector2;
using VornEngine::Vector3;
using ButtonSlot = Ref<VornEngine::UI::Button> MobileSceneControls::*;

// Drives a complete scene window with simulated touches and checks what they did to the camera,
// the selection, the cube and the undo steps. SetUp builds the camera, the cube, the editor and
// the window, then caches the pointers the tests read. The helpers turn world points and buttons
// into screen positions, feed touches to the engine's input and run frames in between, so that the
// window sees a gesture as a sequence and not as one jump. The tests take positions and directions
// before a gesture and compare them afterwards. Pause has to stand between taps that are not meant
// to count as a double tap.
constexpr float kFrame = 1.0f / 30;

// GoogleTest builds a new fixture for each test, so the pointers and the starting distance belong
// to that test's own window.
class TouchEndToEndTest : public Tavrin::Testing::EngineTest {
 protected:
  // The types are registered before the first component is added. A failed assertion in here makes
  // GoogleTest skip the test body, so no test runs with a null bar.
  void SetUp() override {
    EngineTest::SetUp();
    QvCommon::RegisterCoreRenderingTypes();
    QvCommon::RegisterSceneViewBaseTypes();
    QvCommon::RegisterSceneViewTypes();
    RegisterHandlesTypes();
    QvCommon::RenderPipelineInfo::Initialize();
    // The device has touch and no mouse, and this is set before the window that reads the input is
    // built.
    Input().SetTouchSupported(true);
    Input().SetMousePresent(false);

    SceneObject* cameraObject = SceneObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    camera = cameraObject->AddComponent<VornEngine::Camera>();
    // The camera looks at the origin, where the cube stands, from about 4.1 units away (the square
    // root of 4 + 2.56 + 10.24). A touch at OnScreen(Vector3::zero) therefore lands on the cube in
    // the middle of the view.
    cameraObject->Transform()->SetPosition({2.0f, 1.6f, -3.2f});
    cameraObject->Transform()->LookAt({0, 0, 0});
    cube = MakeCube();

    cameraObject->AddComponent<QvCommon::TapwellCamera>();
    // A second Tapwell is not created when one exists already. The editor is resolved after this
    // step.
    if (!QvCommon::Tapwell::Instance) SceneObject::Create("Tapwell")->AddComponent<QvCommon::Tapwell>();
    editor = QvCommon::IOC::Resolve<QvCommon::IQvE>();
    SceneObject::Create("RuntimeUndo")->AddComponent<QvCommon::RuntimeUndoInput>();
    AddSceneWindow();
    cube->AddComponent<QvCommon::ExposeToEditor>();
    // These frames, a tenth of a second together, come before the bar is read from the driver.
    Tick(3, kFrame);
    bar = driver->m_sceneControls.Get();
    ASSERT_NE(bar, nullptr);
    // The argument true includes inactive children, which is needed because the move handle is
    // hidden while nothing is selected.
    move = sceneObject->GetComponentInChildren<PositionHandle>(true);
    distance = Distance();
  }

  // The app's scene window, with the touch driver in place before the camera component looks for a driver.
  void AddSceneWindow() {
    sceneObject = SceneWindowParts::CreateHolder();
    driver = sceneObject->AddComponent<MobileSceneInput>();
    scene = sceneObject->AddComponent<RuntimeSceneComponent>();
    sceneObject->AddComponent<RuntimeToolsInput>();
    // Activation comes last, once the driver, the scene component and the tools input are all
    // attached.
    sceneObject->SetActive(true);
  }

  static SceneObject* MakeCube() {
    SceneObject* object = SceneObject::Create("Cube");
    object->AddComponent<VornEngine::MeshFilter>()->SetSharedMesh(
        QvCommon::GraphicsUtility::CreateCube(VornEngine::Color::white, Vector3::zero, 1));
    object->AddComponent<VornEngine::MeshRenderer>()->SetSharedMaterial(
        VornEngine::Material::Create(VornEngine::Shader::Find("Standard")));
    object->AddComponent<VornEngine::BoxCollider>();
    return object;
  }

  // ---- Fingers ----

  Vector2 OnScreen(const Vector3& world) const {
    const Vector3 screen = camera->WorldToScreenPoint(world);
    return {screen.x, screen.y};
  }

  // Averages two opposite corners: (10, 20) and (50, 40) give (30, 30). The component must sit on
  // a RectTransform, and its world corners must be in screen pixels, since the result is used as a
  // touch position.
  static Vector2 Centre(const VornEngine::Component& ui) {
    auto* rect = dynamic_cast<VornEngine::UI::RectTransform*>(ui.Transform());
    std::array<Vector3, 4> corners;
    rect->GetWorldCorners(corners);
    return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
  }

  // Lets the tap counter forget the last touch, so the next one is a single tap.
  void Pause() { Tick(12, kFrame); }

  // Runs no Pause of its own, so a caller can let a second touch follow at once and make a double
  // tap.
  void Tap(Vector2 at) {
    Input().BeginTouch(1, at);
    Tick();
    Input().EndTouch(1);
    Tick(2, kFrame);
  }

  // The slot is a pointer to a member, looked up on this test's bar. A failed assertion leaves
  // this helper but not the test, so callers check the mode they need afterwards.
  void TapButton(ButtonSlot slot) {
    VornEngine::UI::Button* button = (bar->*slot).Get();
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->SceneObject()->ActiveInHierarchy()) << button->SceneObject()->Name() << " is hidden";
    Tap(Centre(*button));
    Pause();
  }

  // One finger from, in steps to, then lifted.
  void Drag(Vector2 from, Vector2 to, int steps = 8) {
    Input().BeginTouch(1, from);
    Tick();
    for (int i = 1; i <= steps; ++i) {
      // With 8 steps, a drag of 200 pixels advances 25 pixels a frame and ends exactly on the
      // target. Without the cast, i / steps would be an integer division and stay 0 until the last
      // step.
      Input().MoveTouch(1, from + (to - from) * (static_cast<float>(i) / steps));
      Tick();
    }
    Input().EndTouch(1);
    Tick(2, kFrame);
  }

  // Two fingers, each from its start by its own offset in steps, then lifted.
  void TwoFingers(Vector2 a, Vector2 b, Vector2 aBy, Vector2 bBy, int steps = 8) {
    // Both fingers land before the next frame, so the gesture does not begin as a drag with one
    // finger.
    Input().BeginTouch(1, a);
    Input().BeginTouch(2, b);
    Tick();
    for (int i = 1; i <= steps; ++i) {
      const float t = static_cast<float>(i) / steps;
      // Both fingers move before the frame runs. With a frame between the two moves, their
      // distance would change for a moment even when they travel together, and that could pass for
      // a pinch.
      Input().MoveTouch(1, a + aBy * t);
      Input().MoveTouch(2, b + bBy * t);
      Tick();
    }
    Input().EndTouch(1);
    Input().EndTouch(2);
    Tick(2, kFrame);
  }

  // Grips the move handle's X arrow part-way along, with the pull direction on the screen.
  Vector2 XArrowGrip(Vector2& along) const {
    // The handle is scaled by the camera's view of it, so the grip has to be computed anew after
    // the cube or the camera has moved.
    const Vector3 origin = cube->Transform()->Position();
    const float length = HandrelComponent::GetScreenScale(origin, *camera);
    const Vector2 grip = OnScreen(origin + Vector3::right * (0.7f * length));
    // A unit direction in pixels: from an origin at (400, 300) to a grip at (448, 264) the
    // difference (48, -36) is 60 long and gives (0.8, -0.6). Multiplied by 120 it is a pull of 120
    // pixels.
    along = (grip - OnScreen(origin)).Normalized();
    return grip;
  }

  // ---- Reading ----

  QvCommon::IRuntimeSelection* Selection() const { return editor->Selection(); }
  Vector3 CameraPosition() const { return camera->Transform()->Position(); }
  Vector3 Forward() const { return camera->Transform()->Forward(); }
  // Tells the gestures apart: zooming changes this value, while orbiting and panning keep it.
  float Distance() const { return (CameraPosition() - scene->Pivot()).Magnitude(); }
  // Empty scene, clear of the cube, the bar along the lower edge and the gizmo in the upper right corner.
  Vector2 Background() const { return {60, 600}; }

  // The fixture borrows these pointers and deletes none of them.
  QvCommon::IQvE* editor = nullptr;
  VornEngine::Camera* camera = nullptr;
  SceneObject* cube = nullptr;
  SceneObject* sceneObject = nullptr;
  RuntimeSceneComponent* scene = nullptr;
  MobileSceneInput* driver = nullptr;
  MobileSceneControls* bar = nullptr;
  PositionHandle* move = nullptr;
  // The distance to the pivot at the end of SetUp, against which the navigation tests measure.
  float distance = 0;
};

TEST_F(TouchEndToEndTest, TheTouchDriverIsTheWindowsOnlyDriverAndItsBarSitsInTheWindow) {
  // The touch driver was attached before the scene component, so the scene component must not have
  // added this one as well.
  EXPECT_EQ(sceneObject->GetComponent<RuntimeSceneInput>(), nullptr);
  EXPECT_EQ(editor->ActiveWindow()->Camera(), camera);
  EXPECT_TRUE(bar->Transform()->IsChildOf(editor->ActiveWindow()->Transform()));
  EXPECT_EQ(bar->CurrentMode(), Mode::Orbit);
  // Other tests use the handle without checking it for null themselves.
  ASSERT_NE(move, nullptr);
}

// ---- Tapping ----

// A tap that finds nothing changes nothing, as a click does; a rectangle over empty space is what clears the
// selection.
TEST_F(TouchEndToEndTest, ATapSelectsTheCubeAndARectangleOverTheBackgroundDeselectsIt) {
  Tap(OnScreen(Vector3::zero));
  EXPECT_EQ(Selection()->ActiveObject(), cube);
  EXPECT_TRUE(move->SceneObject()->ActiveInHierarchy()) << "the move tool's handle shows on the selection";
  EXPECT_FALSE(editor->Tools()->IsViewing());
  // Without the pause, the tap on the background could count as the second half of a double tap.
  Pause();

  Tap(Background());
  EXPECT_EQ(Selection()->ActiveObject(), cube);
  Pause();
  TapButton(&MobileSceneControls::m_boxSelectionButton);
  // The rectangle spans (60, 600) to (180, 480), clear of the cube, so it finds nothing and leaves
  // the selection empty.
  Drag(Background(), Background() + Vector2{120, -120});
  EXPECT_EQ(Selection()->ActiveObject(), nullptr);
  EXPECT_EQ(Selection()->Length(), 0);
  EXPECT_FALSE(move->SceneObject()->ActiveInHierarchy());
  EXPECT_EQ(bar->CurrentMode(), Mode::Orbit);
}

// ---- Navigating ----

TEST_F(TouchEndToEndTest, OneFingerDraggedAcrossTheCubeOrbitsAndNeverSelects) {
  const Vector3 before = Forward();
  // The drag starts on the cube, where picking and orbiting could both claim the finger.
  Drag(OnScreen(Vector3::zero), OnScreen(Vector3::zero) + Vector2{200, 0});
  // The dot product of two unit directions is the cosine of the angle between them: below 0.99 the
  // view has turned by more than about 8 degrees, and above 0.9999, as used further down, by less
  // than one.
  EXPECT_LT(Vector3::Dot(before, Forward()), 0.99f) << "the view turned";
  EXPECT_NEAR(Distance(), distance, 1e-3f) << "about the pivot";
  EXPECT_EQ(Selection()->ActiveObject(), nullptr);
  EXPECT_FALSE(editor->Tools()->IsViewing()) << "navigation ends with the finger";
}

TEST_F(TouchEndToEndTest, APinchZoomsAndTwoFingersDraggedTogetherNeitherTurnNorSelect) {
  const Vector2 middle = OnScreen(Vector3::zero);
  // The fingers start 120 pixels apart and each moves 120 outwards, so they end 360 apart.
  TwoFingers(middle - Vector2{60, 0}, middle + Vector2{60, 0}, {-120, 0}, {120, 0});
  EXPECT_LT(Distance(), distance - 0.05f) << "spreading zooms in";
  const float zoomed = Distance();
  // Here they start 240 pixels apart and end at 120. The result is compared with the zoomed
  // distance, not with the one from SetUp.
  TwoFingers(middle - Vector2{120, 0}, middle + Vector2{120, 0}, {60, 0}, {-60, 0});
  EXPECT_GT(Distance(), zoomed + 0.05f) << "pinching zooms out";

  // The fingers keep their distance: no zoom, and a gesture is never a tap.
  const Vector3 forward = Forward();
  const float here = Distance();
  TwoFingers(middle - Vector2{60, 0}, middle + Vector2{60, 0}, {0, 150}, {0, 150});
  EXPECT_GT(Vector3::Dot(forward, Forward()), 0.9999f);
  EXPECT_NEAR(Distance(), here, 1e-3f);
  EXPECT_EQ(Selection()->ActiveObject(), nullptr);
}

TEST_F(TouchEndToEndTest, TheBarsButtonsTappedByFingerSwitchHowOneFingerNavigates) {
  // Pan: the view slides, the pivot goes with the camera.
  TapButton(&MobileSceneControls::m_panModeButton);
  ASSERT_EQ(bar->CurrentMode(), Mode::Pan);
  const Vector3 forward = Forward();
  const Vector3 position = CameraPosition();
  // The drag starts on the background, but what it does depends on the bar's mode, not on what
  // lies under the finger.
  Drag(Background(), Background() + Vector2{150, 0});
  EXPECT_GT((CameraPosition() - position).Magnitude(), 0.05f);
  EXPECT_GT(Vector3::Dot(forward, Forward()), 0.9999f) << "panning does not turn";
  EXPECT_NEAR(Distance(), distance, 1e-3f);
  TapButton(&MobileSceneControls::m_cancelButton);
  EXPECT_EQ(bar->CurrentMode(), Mode::Orbit) << "back to the mode pan was entered from";

  // Look around: the camera turns where it stands.
  TapButton(&MobileSceneControls::m_orbitModeButton);
  // The button in the orbit slot leads to View, and the one in the view slot leads back to Orbit:
  // each slot goes with the mode that is left by the tap.
  ASSERT_EQ(bar->CurrentMode(), Mode::View);
  const Vector3 standing = CameraPosition();
  Drag(Background(), Background() + Vector2{150, 0});
  EXPECT_LT(Vector3::Dot(forward, Forward()), 0.99f);
  // This separates looking around from orbiting, which would carry the camera around the pivot.
  EXPECT_NEAR((CameraPosition() - standing).Magnitude(), 0, 1e-3f);
  TapButton(&MobileSceneControls::m_viewModeButton);
  EXPECT_EQ(bar->CurrentMode(), Mode::Orbit);
  EXPECT_EQ(Selection()->ActiveObject(), nullptr) << "tapping the bar picks nothing";

  // Both reference values were taken before the pan, so the reset has to take back the pan and the
  // turn together.
  TapButton(&MobileSceneControls::m_resetPositionButton);
  EXPECT_NEAR((CameraPosition() - position).Magnitude(), 0, 1e-3f) << "back where the window started";
  EXPECT_GT(Vector3::Dot(forward, Forward()), 0.9999f);
}

TEST_F(TouchEndToEndTest, FocusTappedByFingerFramesTheSelectedCube) {
  // Moved away from the origin, so that the pivot has to travel to reach the cube.
  cube->Transform()->SetPosition({3, 0, 0});
  Tap(OnScreen(cube->Transform()->Position()));
  ASSERT_EQ(Selection()->ActiveObject(), cube);
  Pause();
  TapButton(&MobileSceneControls::m_focusButton);
  // Twenty frames, about two thirds of a second, give the view time to arrive before it is
  // measured.
  Tick(20, kFrame);
  EXPECT_NEAR((scene->Pivot() - Vector3{3, 0, 0}).Magnitude(), 0, 1e-3f);
  const Vector2 seen = OnScreen(cube->Transform()->Position());
  const VornEngine::Rect view = camera->PixelRect();
  // The view's own offset counts: with x = 100 and a width of 800, the middle lies at 500.
  const Vector2 middle{view.x + view.width / 2, view.y + view.height / 2};
  EXPECT_NEAR((seen - middle).Magnitude(), 0, 1.0f) << "the cube is in the middle of the view";
}

TEST_F(TouchEndToEndTest, ARectangleDrawnByFingerSelectsTheCubeAndEndsTheRectangleMode) {
  TapButton(&MobileSceneControls::m_boxSelectionButton);
  // Asserted before the drag, because in Orbit mode the same finger would turn the view.
  ASSERT_EQ(bar->CurrentMode(), Mode::BoxSelection);
  const Vector3 forward = Forward();
  const Vector2 middle = OnScreen(Vector3::zero);
  Drag(middle - Vector2{150, 150}, middle + Vector2{150, 150});
  EXPECT_EQ(Selection()->ActiveObject(), cube);
  EXPECT_EQ(Selection()->Length(), 1);
  EXPECT_GT(Vector3::Dot(forward, Forward()), 0.9999f) << "drawing a rectangle does not navigate";
  EXPECT_EQ(bar->CurrentMode(), Mode::Orbit);
  // The bar's mode and the scene's flag are read separately, and both have to be back.
  EXPECT_FALSE(scene->IsBoxSelectionEnabled());
}

// ---- The move handle ----

TEST_F(TouchEndToEndTest, DraggingTheMoveHandleByFingerMovesTheCubeInOneUndoStep) {
  // The cube must be selected first, since the handle shows on the selection.
  Tap(OnScreen(Vector3::zero));
  ASSERT_EQ(Selection()->ActiveObject(), cube);
  Pause();
  const Vector3 forward = Forward();
  Vector2 along;
  const Vector2 grip = XArrowGrip(along);
  Drag(grip, grip + along * 120);
  const Vector3 moved = cube->Transform()->Position();
  // A pull along the X arrow may change x alone, although the finger moves diagonally across the
  // screen.
  EXPECT_GT(moved.x, 0.1f);
  EXPECT_FLOAT_EQ(moved.y, 0);
  EXPECT_FLOAT_EQ(moved.z, 0);
  EXPECT_GT(Vector3::Dot(forward, Forward()), 0.9999f) << "the drag did not orbit";
  EXPECT_EQ(editor->Tools()->ActiveTool(), nullptr);
  EXPECT_EQ(Selection()->ActiveObject(), cube);

  // The finger moved in eight steps, yet one undo has to bring back the starting position.
  editor->Undo()->Undo();
  EXPECT_EQ(cube->Transform()->Position(), Vector3::zero);
  EXPECT_EQ(Selection()->ActiveObject(), cube) << "one step undoes the whole drag, not the selection";
}

TEST_F(TouchEndToEndTest, ASecondFingerLandingDuringAHandleDragEndsItCleanly) {
  Tap(OnScreen(Vector3::zero));
  ASSERT_EQ(Selection()->ActiveObject(), cube);
  Pause();
  Vector2 along;
  const Vector2 grip = XArrowGrip(along);
  Input().BeginTouch(1, grip);
  Tick();
  // Written out instead of calling Drag, because the finger has to stay down. It ends 120 pixels
  // along the arrow.
  for (int i = 1; i <= 4; ++i) {
    Input().MoveTouch(1, grip + along * (30.0f * i));
    Tick();
  }
  // Without a running drag and a cube that has moved, the checks on how the drag ends would prove
  // nothing.
  ASSERT_TRUE(move->IsDragging());
  const float draggedTo = cube->Transform()->Position().x;
  ASSERT_GT(draggedTo, 0.05f);

  Input().BeginTouch(2, Background());
  Tick();
  EXPECT_FALSE(move->IsDragging());
  EXPECT_EQ(editor->Tools()->ActiveTool(), nullptr);
  // Both fingers go on moving, then lift one after the other: the cube stays where the drag ended.
  for (int i = 1; i <= 4; ++i) {
    // Goes on from 120 pixels without a jump: 150, 180, 210 and 240.
    Input().MoveTouch(1, grip + along * (120.0f + 30.0f * i));
    Input().MoveTouch(2, Background() + Vector2{0, -20.0f * i});
    Tick();
  }
  Input().EndTouch(2);
  Tick();
  // The first finger is alone again and still moving, which must not pick the ended drag up again.
  Input().MoveTouch(1, grip + along * 300);
  Tick();
  Input().EndTouch(1);
  Tick(2, kFrame);
  EXPECT_FLOAT_EQ(cube->Transform()->Position().x, draggedTo);
  EXPECT_EQ(Selection()->ActiveObject(), cube);
  EXPECT_FALSE(editor->Tools()->IsViewing());

  editor->Undo()->Undo();
  EXPECT_EQ(cube->Transform()->Position(), Vector3::zero) << "the cut-short drag is one undo step";
  EXPECT_EQ(Selection()->ActiveObject(), cube);

  // Everything is back to normal: a new drag moves the cube again.
  Pause();
  // The undo has moved the cube back, so the grip and the direction are computed again.
  const Vector2 again = XArrowGrip(along);
  Drag(again, again + along * 120);
  EXPECT_GT(cube->Transform()->Position().x, 0.1f);
}

// ---- Flying ----

TEST_F(TouchEndToEndTest, ADoubleTapHeldWhileLookingAroundFliesForward) {
  TapButton(&MobileSceneControls::m_orbitModeButton);
  ASSERT_EQ(bar->CurrentMode(), Mode::View);
  const Vector3 start = CameraPosition();
  const Vector3 forward = Forward();
  Tap(Background());
  // Follows the tap with no pause, which makes it a double tap, and the finger then stays down for
  // 15 frames, half a second.
  Input().BeginTouch(1, Background());
  Tick(15, kFrame);
  Input().EndTouch(1);
  Tick(2, kFrame);
  const Vector3 flown = CameraPosition() - start;
  EXPECT_GT(Vector3::Dot(flown, forward), 0.5f) << "flew forward";
  // Subtracting the part along forward leaves the sideways drift: with forward (0, 0, 1) and a
  // flight of (0.1, 0, 2), the drift is (0.1, 0, 0) and the check would fail.
  EXPECT_NEAR((flown - forward * Vector3::Dot(flown, forward)).Magnitude(), 0, 1e-3f) << "straight ahead";
  EXPECT_EQ(Selection()->ActiveObject(), nullptr);
}

// ---- The orientation gizmo ----

TEST_F(TouchEndToEndTest, ATapOnAPartOfTheGizmoTurnsTheViewAlongItsAxis) {
  auto* gizmo = sceneObject->GetComponentInChildren<SceneGizmo>(true);
  ASSERT_NE(gizmo, nullptr);
  // The outer end of the right cone's box, through the gizmo camera into its picture, then out to the screen.
  const VornEngine::BoxCollider* right = gizmo->Colliders()[3].Get();
  // The box ends half its size from its centre, so 0.4 of the size is a point just inside the
  // outer face.
  const Vector3 picture = gizmo->GizmoCamera()->WorldToScreenPoint(
      right->Transform()->TransformPoint(right->Center() + Vector3::right * (right->Size().x * 0.4f)));
  // Tells where the screen's corner falls in the gizmo's picture; subtracting it leads from
  // picture to screen. With an origin of (-700, -500), the picture point (80, 50) is touched at
  // (780, 550).
  const Vector3 origin = gizmo->ScreenPointToViewPoint(Vector3::zero);
  const float before = Distance();
  Input().BeginTouch(1, Vector2{picture.x - origin.x, picture.y - origin.y});
  Tick();
  // Read while the finger is still down, so a missed cone shows here and not as a wrong view
  // later.
  const Vector3 axis = gizmo->SelectedAxis();
  ASSERT_EQ(axis, Vector3::right) << "the cone lies under the finger";
  Input().EndTouch(1);
  Tick(15, kFrame);
  // The view direction is opposite to the axis, so their sum is zero: for the right cone the
  // camera looks towards negative x.
  EXPECT_NEAR((Forward() + axis).Magnitude(), 0, 1e-3f) << "looking down the tapped cone";
  EXPECT_NEAR(Distance(), before, 1e-2f);
  EXPECT_EQ(Selection()->ActiveObject(), nullptr);
}

}  // namespace
}  // namespace Arbelt::QvHandles
