/*
 * Checks which window becomes active when simulated mouse, wheel and key input reaches the window
 * manager. The fixture docks a scene window, floats a second one over its middle and leaves the
 * scene window active, so that an activation of the floating one can be seen. Input takes effect
 * at the next Tick, and a key must be released before it can be pressed anew. The other tests add
 * what holds activation back, such as resizers, overlays, dialogs and a focused input field, and
 * check which windows take rays.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "core/IOC.h"
#include "core/IQvE.h"
#include "editor_shell/BubbleUpPointerExit.h"
#include "editor_shell/WindowOverlay.h"
#include "editor_shell/tests/ShellFixture.h"
#include "platform/engine/Find.h"
#include "platform/input/KeyCode.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/UIFactory.h"
#include "platform/ui/CanvasGroup.h"

namespace Arbelt::DaRevadi::Testing {
namespace {

using UIControls::RegionSplitType;
using VornEngine::SceneObject;
using VornEngine::Transform;
using VornEngine::Vector2;
using VornEngine::UI::RectTransform;

// A docked scene window with a floating window over its middle.
class WindowManagerRoutingTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    auto sceneSlot = std::make_shared<QvCommon::WindowDescriptor>();
    sceneSlot->ContentPrefab = Template("Scene", {200, 150}, false, QvCommon::RuntimeWindowType::Scene);
    Start({.windows = {.builtIn = {{"scene", sceneSlot}}, .customWindows = {Type("floating", Template("Floating"), 0)}}});
    floating = manager->CreateWindow("floating", true, RegionSplitType::None, 0.3f, nullptr);
    scene = manager->GetWindow("scene");
    runtime = QvCommon::IOC::Resolve<QvCommon::IQvE>();
    Tick();
    // Run after the first frame with both windows, so that every test starts from the scene window
    // whatever creating the floating one activated.
    runtime->ActivateWindow(WindowIn(scene));
  }

  RectTransform* FloatingRect() const { return RegionOf(floating)->GetDragRegion(); }
  // A point of the scene window that the floating window does not cover.
  Vector2 OnSceneOnly() const {
    // Twenty units in from the corner is clear of the window's edges and far from the middle,
    // where the floating window lies.
    std::array<VornEngine::Vector3, 4> corners;
    RegionOf(scene)->GetDragRegion()->GetWorldCorners(corners);
    return {corners[0].x + 20, corners[0].y + 20};
  }
  QvCommon::RuntimeWindow* Active() const { return runtime->ActiveWindow(); }

  Transform* floating = nullptr;
  Transform* scene = nullptr;
  QvCommon::IQvE* runtime = nullptr;
};

TEST_F(WindowManagerRoutingTest, APressActivatesTheFloatingWindowAboveTheDockedOneAndTheDockedOneBesideIt) {
  ASSERT_EQ(Active(), WindowIn(scene));
  Click(Centre(FloatingRect()));
  EXPECT_EQ(Active(), WindowIn(floating));
  Click(OnSceneOnly());
  EXPECT_EQ(Active(), WindowIn(scene));
}

TEST_F(WindowManagerRoutingTest, APressOnAResizerOrOverAWindowOverlayActivatesNothing) {
  std::array<VornEngine::Vector3, 4> corners;
  FloatingRect()->GetWorldCorners(corners);
  // Two units inside the left edge at half height, which is on the resizer and not on the content.
  Click({corners[0].x + 2, (corners[0].y + corners[2].y) * 0.5f});
  EXPECT_EQ(Active(), WindowIn(scene)) << "the press starts a resize";

  auto* overlay = SceneObject::Create("Overlay")->AddComponent<RectTransform>();
  overlay->SetParent(editor->Transform()->Find("UI"), false);
  // Anchors at the parent's opposite corners and no extra size stretch the overlay over the whole
  // interface.
  overlay->SetAnchorMin({0, 0});
  overlay->SetAnchorMax({1, 1});
  overlay->SetSizeDelta({0, 0});
  overlay->SceneObject()->AddComponent<WindowOverlay>();
  Tick();
  // The same click activates the floating window in the test above, so the overlay is what makes
  // the difference.
  Click(Centre(FloatingRect()));
  EXPECT_NE(Active(), WindowIn(floating)) << "the overlay takes the press";
}

TEST_F(WindowManagerRoutingTest, ThePassAfterARegionResizeIsSkipped) {
  Input().MoveMouse(Centre(FloatingRect()));
  Tick();
  // The event is raised by hand between two frames, without a real drag, so the press below falls
  // into the pass right after it.
  Panel()->RegionEndResize.Raise(nullptr, nullptr);
  Input().PressMouseButton(0);
  Tick();
  EXPECT_EQ(Active(), WindowIn(scene)) << "the press that ended the resize";
  Input().ReleaseMouseButton(0);
  Tick();
  EXPECT_EQ(Active(), WindowIn(floating)) << "the release, a pointer action of its own, counts again";
}

TEST_F(WindowManagerRoutingTest, AScrollStartsOnceUntilTheWheelRestsAndActivatesOnlyWindowsThatAskForIt) {
  Input().MoveMouse(Centre(FloatingRect()));
  Tick();
  Input().Scroll({0, 1});
  Tick();
  EXPECT_EQ(Active(), WindowIn(scene)) << "the floating window does not activate on keys or scrolls";

  WindowIn(floating)->SetActivateOnAnyKey(true);
  // Three frames of a thirtieth of a second without wheel input, 0.1 s together, end the scroll,
  // so the next one counts as new.
  Tick(3, 1.0f / 30.0f);  // the wheel rests
  Input().Scroll({0, 1});
  Tick();
  EXPECT_EQ(Active(), WindowIn(floating));
  // No rest comes before the next scroll, so it belongs to the one that has already activated a
  // window, even though it is stronger.
  runtime->ActivateWindow(WindowIn(scene));
  Input().Scroll({0, 3});
  Tick();
  EXPECT_EQ(Active(), WindowIn(scene)) << "the same scroll going on";
  Tick(3, 1.0f / 30.0f);
  Input().Scroll({0, 1});
  Tick();
  EXPECT_EQ(Active(), WindowIn(floating)) << "a new scroll";
}

TEST_F(WindowManagerRoutingTest, EscapeClosesOnlyTheTopDialog) {
  manager->MessageBox("First", "Text", nullptr);
  manager->MessageBox("Second", "Text", nullptr);
  Input().PressKey(VornEngine::KeyCode::Escape);
  Tick();
  Input().ReleaseKey(VornEngine::KeyCode::Escape);
  Tick();
  // One dialog is left of two; had the first Escape closed both, this would fail.
  EXPECT_TRUE(manager->IsDialogOpened());
  Input().PressKey(VornEngine::KeyCode::Escape);
  Tick();
  EXPECT_FALSE(manager->IsDialogOpened());
}

TEST_F(WindowManagerRoutingTest, AFocusedInputFieldKeepsKeysFromTheWindowsAndEscapeFromTheDialogs) {
  auto* canvas = dynamic_cast<RectTransform*>(editor->Transform()->Find("UI"));
  VornEngine::UI::InputField* field = VornEngine::UI::UIFactory::CreateInputField(canvas);
  // The field is both selected and activated, and the assertion below makes sure that it really
  // has the focus before any key is sent.
  VornEngine::FindFirst<VornEngine::UI::EventSystem>()->SetSelectedObject(field->SceneObject());
  field->ActivateInputField();
  // Without this flag the floating window would ignore the key anyway, and the test would say
  // nothing about the input field.
  WindowIn(floating)->SetActivateOnAnyKey(true);
  Input().MoveMouse(Centre(FloatingRect()));
  Tick();
  ASSERT_TRUE(runtime->IsInputFieldFocused());
  Input().PressKey(VornEngine::KeyCode::A);
  Tick();
  Input().ReleaseKey(VornEngine::KeyCode::A);
  Tick();
  EXPECT_EQ(Active(), WindowIn(scene)) << "the key is the field's";

  manager->MessageBox("Header", "Text", nullptr);
  Input().PressKey(VornEngine::KeyCode::Escape);
  Tick();
  EXPECT_TRUE(manager->IsDialogOpened());
}

TEST_F(WindowManagerRoutingTest, OnTouchDevicesAnOverlaysControlsPassPointerExitOnToIt) {
  // Set before the overlay is created, so that it finds a touch device when it sets itself up in
  // the next frame.
  Input().SetTouchSupported(true);
  auto* overlay = SceneObject::Create("Overlay")->AddComponent<RectTransform>();
  overlay->SetParent(editor->Transform()->Find("UI"), false);
  auto* button = VornEngine::UI::UIFactory::CreateButton(overlay);
  // Switched off to show that the overlay's search for controls also reaches inactive ones.
  button->SceneObject()->SetActive(false);
  auto* component = overlay->SceneObject()->AddComponent<WindowOverlay>();
  Tick();
  EXPECT_NE(overlay->SceneObject()->GetComponent<VornEngine::UI::Image>(), nullptr) << "so that rays hit it";
  EXPECT_EQ(overlay->SceneObject()->GetComponent<VornEngine::UI::Image>()->Color().a, 0.0f);
  auto* bubble = button->SceneObject()->GetComponent<BubbleUpPointerExit>();
  ASSERT_NE(bubble, nullptr) << "inactive controls included";

  // The pointer over the overlay deactivates the active window on a key; after the exit passed up it no longer.
  VornEngine::UI::PointerEventData eventData(nullptr);
  // Enter and exit are called directly. The exit goes to the button's component, so only passing
  // it up can clear the overlay's pointer-over state.
  component->OnPointerEnter(eventData);
  bubble->OnPointerExit(eventData);
  Input().PressKey(VornEngine::KeyCode::A);
  Tick();
  EXPECT_EQ(Active(), WindowIn(scene));
  component->OnPointerEnter(eventData);
  // The key is still down from the first half and has to go up before it can count as pressed
  // again.
  Input().ReleaseKey(VornEngine::KeyCode::A);
  Tick();
  Input().PressKey(VornEngine::KeyCode::A);
  Tick();
  EXPECT_EQ(Active(), nullptr) << "a key with the pointer over the overlay";
}

TEST_F(WindowManagerRoutingTest, OnlyTheActiveWindowTakesRaysWhileThePointerIsOverItUncovered) {
  runtime->ActivateWindow(WindowIn(floating));
  Input().MoveMouse(Centre(FloatingRect()));
  Tick();
  EXPECT_TRUE(workspace->IsPointerOverActiveWindow());
  EXPECT_FALSE(WindowIn(scene)->CanvasGroup()->BlocksRaycasts());
  EXPECT_TRUE(WindowIn(floating)->CanvasGroup()->BlocksRaycasts());

  // Beside the active floating window the scene window takes rays again, so that its controls can
  // be reached there.
  Input().MoveMouse(OnSceneOnly());
  Tick();
  EXPECT_FALSE(workspace->IsPointerOverActiveWindow());
  EXPECT_TRUE(WindowIn(scene)->CanvasGroup()->BlocksRaycasts());

  // The active docked window under the floating one is covered there.
  runtime->ActivateWindow(WindowIn(scene));
  Input().MoveMouse(OnSceneOnly());
  Tick();
  EXPECT_TRUE(workspace->IsPointerOverActiveWindow());
  Input().MoveMouse(Centre(FloatingRect()));
  Tick();
  EXPECT_FALSE(workspace->IsPointerOverActiveWindow());
}

}  // namespace
}  // namespace Arbelt::DaRevadi::Testing
