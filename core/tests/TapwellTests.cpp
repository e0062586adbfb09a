/*
 * Feeds simulated mouse, touch, stylus and key input to the Tapwell component and reads back its
 * static, polled state after each frame. Input set between two Tick calls takes effect on the next
 * one, so the order of input calls and Tick is what each test describes. One group covers how
 * touches become buttons and a pointer position and how the on-screen hold button takes its own
 * fingers out. Another covers multiple presses, where timing in frames decides the result, and the
 * last test covers screen classification.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "core/DeviceTypeChecker.h"
#include "core/Tapwell.h"
#include "platform/engine/Color.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "testing/EngineTest.h"

namespace Arbelt::QvCommon {
namespace {

using VornEngine::KeyCode;
using VornEngine::TouchPhase;
using VornEngine::TouchType;
using VornEngine::Vector2;
using VornEngine::Vector3;

class TapwellTest : public Tavrin::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Tests start with no mouse, so touches are the sole source of pointers. Those that need the
    // mouse switch it on themselves.
    Input().SetMousePresent(false);
    tapwell = VornEngine::SceneObject::Create("Tapwell")->AddComponent<Tapwell>();
    Tick();
  }
  // A 100 x 100 hold button centred at (50, 50) on an overlay canvas.
  void AddHoldButton() {
    VornEngine::SceneObject* canvas = VornEngine::SceneObject::Create("Canvas");
    auto* canvasRect = canvas->AddComponent<VornEngine::UI::RectTransform>();
    canvas->AddComponent<VornEngine::UI::Canvas>();
    auto* raycaster = canvas->AddComponent<VornEngine::UI::GraphicRaycaster>();
    VornEngine::UI::Canvas::ForceUpdateCanvases();
    VornEngine::SceneObject* button = VornEngine::SceneObject::Create("HoldButton");
    auto* rect = button->AddComponent<VornEngine::UI::RectTransform>();
    rect->SetParent(canvasRect, false);
    // With both anchors in the lower left corner, the size delta is the button's size and the
    // anchored position its place in screen units, so it covers 0 to 100 on both axes.
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({0, 0});
    rect->SetSizeDelta({100, 100});
    rect->SetAnchoredPosition({50, 50});
    auto* image = button->AddComponent<VornEngine::UI::Image>();
    // The image is no ray target when it is handed over, and the tests still expect a finger on it
    // to be recognised.
    image->SetRaycastTarget(false);
    tapwell->m_Raycaster = raycaster;
    tapwell->uiTapwellButton = image;
    Tick();
  }
  Tapwell* tapwell = nullptr;
};

TEST_F(TapwellTest, TheDevicesAreKnownBeforeTheFirstFrame) {
  for (const bool touch : {true, false}) {
    Input().SetTouchSupported(touch);
    Input().SetMousePresent(!touch);
    VornEngine::SceneObject* object = VornEngine::SceneObject::Create("Another Tapwell");
    object->AddComponent<Tapwell>();
    // The static flags must be set while the component is being added, since no Tick comes between
    // AddComponent and this check.
    EXPECT_EQ(Tapwell::touchSupported, touch) << "no frame has run";
    EXPECT_EQ(Tapwell::mousePresent, !touch);
    VornEngine::Object::DestroyImmediate(object);
  }
}

TEST_F(TapwellTest, MouseStandsInForATouchUntilItsReleaseFrame) {
  Input().SetMousePresent(true);
  Input().MoveMouse({300, 200});
  Input().PressMouseButton(0);
  Tick();
  ASSERT_EQ(Tapwell::touchCount, 1);
  EXPECT_EQ(Tapwell::GetTouch(0).fingerId, Tapwell::kMouseFingerId);
  EXPECT_EQ(Tapwell::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_TRUE(Tapwell::GetMouseButtonDown(0));

  Input().MoveMouse({310, 200});
  Tick();
  EXPECT_EQ(Tapwell::GetTouch(0).phase, TouchPhase::Moved);
  Tick();
  EXPECT_EQ(Tapwell::GetTouch(0).phase, TouchPhase::Moved) << "the mouse is never stationary";
  EXPECT_TRUE(Tapwell::GetMouseButton(0));

  Input().ReleaseMouseButton(0);
  Tick();
  EXPECT_EQ(Tapwell::touchCount, 0);
  EXPECT_TRUE(Tapwell::GetMouseButtonUp(0));
  EXPECT_FALSE(Tapwell::GetMouseButton(0));
  EXPECT_THROW(Tapwell::GetTouch(0), VornEngine::ArgumentOutOfRangeException);
}

TEST_F(TapwellTest, WithTheMouseAloneTheOtherButtonsAreItsOwnButWithFingersAnyTouchIsEveryButton) {
  // A left drag must not read as the right or middle button: those fly and pan the view.
  Input().SetMousePresent(true);
  Input().PressMouseButton(0);
  Tick();
  EXPECT_TRUE(Tapwell::GetMouseButton(0));
  EXPECT_FALSE(Tapwell::GetMouseButton(1));
  EXPECT_FALSE(Tapwell::GetMouseButtonDown(2));
  // Left goes up and right goes down within the same frame. The right button must register as
  // pressed without creating a touch.
  Input().ReleaseMouseButton(0);
  Input().PressMouseButton(1);
  Tick();
  EXPECT_TRUE(Tapwell::GetMouseButton(1));
  EXPECT_TRUE(Tapwell::GetMouseButtonDown(1));
  EXPECT_EQ(Tapwell::touchCount, 0) << "only the left button stands in for a finger";
  Input().ReleaseMouseButton(1);
  Tick();
  EXPECT_TRUE(Tapwell::GetMouseButtonUp(1));

  // Fingers: any accepted touch is every button, down to the frame the last one lifts.
  Input().BeginTouch(1, {100, 100});
  Tick();
  // Button 2 was never pressed on the mouse, which is still present. A single finger is enough to
  // answer for it.
  EXPECT_TRUE(Tapwell::GetMouseButtonDown(2));
  EXPECT_TRUE(Tapwell::GetMouseButton(1));
  Input().EndTouch(1);
  Tick();
  EXPECT_TRUE(Tapwell::GetMouseButtonUp(2));
}

TEST_F(TapwellTest, AFingerIsAcceptedUntilItLiftsAndThePositionStaysAtItsLastPlace) {
  Input().BeginTouch(1, {100, 100});
  Input().BeginTouch(2, {200, 300});
  Tick();
  ASSERT_EQ(Tapwell::touchCount, 2);
  // With several fingers the position is their average: (100 + 200) / 2 = 150 and (100 + 300) / 2
  // = 200.
  EXPECT_EQ(Tapwell::mousePosition, Vector3(150, 200, 0));

  Input().EndTouch(1);
  // One finger lifts and the other moves in the same frame, so the accepted count has to fall to 1
  // while finger 2 keeps its id.
  Input().MoveTouch(2, {220, 320});
  Tick();
  ASSERT_EQ(Tapwell::touchCount, 1) << "an ended touch is never accepted";
  EXPECT_EQ(Tapwell::GetTouch(0).fingerId, 2);

  Input().EndTouch(2);
  Tick();
  EXPECT_EQ(Tapwell::touchCount, 0);
  EXPECT_TRUE(Tapwell::GetMouseButtonUp(0));
  // No touch is accepted any more, yet the position keeps the last place of finger 2 and does not
  // fall back to zero.
  EXPECT_EQ(Tapwell::mousePosition, Vector3(220, 320, 0));
  Tick(3, 1.0f / 30.0f);
  EXPECT_EQ(Tapwell::mousePosition, Vector3(220, 320, 0)) << "no mouse takes over";
}

TEST_F(TapwellTest, ATouchThatBeganOnTheHoldButtonStaysExcludedAfterSlidingOff) {
  AddHoldButton();
  // Lands in the centre of the button. The finger holds the button and is left out of the touch
  // count.
  Input().BeginTouch(7, {50, 50});
  Tick();
  EXPECT_EQ(Tapwell::touchCount, 0);
  EXPECT_TRUE(Tapwell::GetTapwellButtonDown());
  EXPECT_EQ(tapwell->uiTapwellButton->Color(), tapwell->highlightedColor);

  // Far outside the 100 x 100 square. What counts is where the touch began, so finger 7 goes on
  // holding the button, and finger 8 is the first accepted touch, which is why the mouse button
  // reads as just pressed.
  Input().MoveTouch(7, {400, 400});
  Input().BeginTouch(8, {500, 300});
  Tick();
  ASSERT_EQ(Tapwell::touchCount, 1) << "the sliding finger is still the button's";
  EXPECT_EQ(Tapwell::GetTouch(0).fingerId, 8);
  EXPECT_TRUE(Tapwell::GetMouseButtonDown(0));
  EXPECT_TRUE(Tapwell::GetTapwellButton());

  Input().EndTouch(7);
  Tick();
  EXPECT_FALSE(Tapwell::GetTapwellButton());
  EXPECT_TRUE(Tapwell::GetTapwellButtonUp());
  // Once the finger has lifted no entry may remain, or the list would keep fingers that are no
  // longer down.
  EXPECT_TRUE(Tapwell::touchStartedInTapwellButton.empty());
  EXPECT_EQ(tapwell->uiTapwellButton->Color(), tapwell->notHighlightedColor);
}

TEST_F(TapwellTest, WithTheButtonDisabledItIsHiddenAndAFingerOnItCounts) {
  AddHoldButton();
  Tapwell::Enabled = false;
  // Shift normally works as the hold button, as the multi-tap tests rely on. With the feature
  // disabled, neither the key nor a finger on the image may trigger it.
  Input().PressKey(KeyCode::LeftShift);
  Input().BeginTouch(7, {50, 50});
  Tick();
  EXPECT_EQ(Tapwell::touchCount, 1);
  EXPECT_FALSE(Tapwell::GetTapwellButton()) << "Shift no longer counts as the button";
  EXPECT_FALSE(tapwell->uiTapwellButton->Enabled());
  EXPECT_EQ(tapwell->uiTapwellButton->Color(), tapwell->hiddenColor);
}

TEST_F(TapwellTest, StylusPressureIsClampedAndOnlyUsedWhenEnabled) {
  Input().BeginTouch(3, {10, 10}, TouchType::Stylus, 1.7f);
  Tick();
  // The raw value 1.7 is cut to 1. Below that limit the value passes through unchanged, as 0.25
  // does next.
  EXPECT_EQ(Tapwell::touchPressure, 1.0f);
  Input().MoveTouch(3, {12, 10}, 0.25f);
  Tick();
  EXPECT_EQ(Tapwell::touchPressure, 0.25f);
  Tapwell::touchPressureEnabled = false;
  Input().MoveTouch(3, {14, 10}, 0.5f);
  Tick();
  // The stylus reports 0.5, but with pressure disabled the result is full pressure and not the
  // last measured value.
  EXPECT_EQ(Tapwell::touchPressure, 1.0f);
  Tapwell::touchPressureEnabled = true;
  Input().BeginTouch(4, {40, 40}, TouchType::Stylus, 0.5f);
  Input().MoveTouch(3, {14, 10}, 0.3f);
  Tick();
  EXPECT_EQ(Tapwell::touchPressure, 1.0f) << "two styluses give no pressure";
}

// Shift presses at 30 frames per second; a press lasts one frame.
class MultiTapTest : public TapwellTest {
 protected:
  void SetUp() override {
    TapwellTest::SetUp();
    tapwell->OnDoubleClick.Subscribe([this] { events.push_back("double"); });
    tapwell->OnTripleClick.Subscribe([this] { events.push_back("triple"); });
    tapwell->OnQuadrupleClick.Subscribe([this] { events.push_back("quadruple"); });
    Tick(20, 1.0f / 30.0f);  // well past the window of the start
  }
  // Takes two frames, one with the key down and one with it up, so the next press is seen as new.
  // The waits in the tests add to these two frames.
  void Press() {
    Input().PressKey(KeyCode::LeftShift);
    Tick();
    Input().ReleaseKey(KeyCode::LeftShift);
    Tick();
  }
  void Wait(int frames) { Tick(frames, 1.0f / 30.0f); }
  std::vector<std::string> events;
};

TEST_F(MultiTapTest, BurstsFireOnceAfterTheWindowCloses) {
  struct Case {
    int presses;
    std::vector<std::string> expected;
  };
  // One press and six presses match no event and must stay silent. A burst of three reports
  // "triple" alone, without a "double" on the way.
  for (const Case& c : std::vector<Case>{{1, {}}, {2, {"double"}}, {3, {"triple"}}, {4, {"quadruple"}}, {6, {}}}) {
    events.clear();
    for (int i = 0; i < c.presses; ++i) {
      Press();
      // Two frames for the press and six of waiting put the presses 8 / 30 s apart, about 0.27 s,
      // which keeps them in one burst.
      Wait(6);  // 0.27 s between presses
    }
    EXPECT_TRUE(events.empty()) << c.presses << " presses: nothing before the window closes";
    // Brings the last press 17 frames back, about 0.57 s, by which time the window has closed and
    // the burst is judged.
    Wait(10);
    EXPECT_EQ(events, c.expected) << c.presses << " presses";
  }
}

TEST_F(MultiTapTest, AGapOfExactlyTheWindowContinuesTheBurstAndALongerOneSplitsIt) {
  tapwell->maxTimeBetweenClicks = 0.5f;  // 15 frames of 1/30 s add up exactly in the frame clock
  Press();
  // One release frame, 13 waiting frames and the new press frame make 15 frames, which is exactly
  // 0.5 s. The limit itself still belongs to the burst.
  Wait(13);  // the next press lands 15 frames after the first
  Press();
  Wait(20);
  EXPECT_EQ(events, std::vector<std::string>{"double"});

  events.clear();
  Press();
  // One more waiting frame gives 16 frames, about 0.53 s. The two presses become two bursts of
  // one, and a single press has no event.
  Wait(14);
  Press();
  Wait(20);
  EXPECT_TRUE(events.empty()) << "a gap above the window starts a new burst each time";
}

TEST_F(MultiTapTest, PressesWhileCountingIsPausedAreIgnoredAndAFrozenBurstFiresWhenItResumes) {
  Press();
  Press();
  Tapwell::AllowOtherPresses = false;  // a modal opens within the window of the second press
  Wait(20);
  // If these two were counted with the earlier pair, the result on resuming would be "quadruple"
  // and not "double".
  Press();
  Press();
  EXPECT_TRUE(events.empty()) << "nothing is counted or fired while paused";
  Tapwell::AllowOtherPresses = true;
  Tick();
  EXPECT_EQ(events, std::vector<std::string>{"double"}) << "the burst made before the modal, on the first frame";
  Wait(20);
  EXPECT_EQ(events, std::vector<std::string>{"double"}) << "the presses made while paused count for nothing";
}

TEST_F(MultiTapTest, HandlersMayBeAddedFromAnotherThread) {
  int count = 0;
  // The thread is joined before the first press, so the subscription is complete by then and the
  // counter is not touched by two threads at once.
  std::thread([&] { tapwell->OnDoubleClick.Subscribe([&count] { ++count; }); }).join();
  Press();
  Press();
  Wait(20);
  EXPECT_EQ(count, 1);
}

TEST_F(TapwellTest, DeviceTypeAndKnownScreens) {
  struct Case {
    int width;
    int height;
    float dpi;
    ENUM_Device_Type type;
    std::string device;
  };
  // Size alone does not make a tablet: the first screen measures about 26 inches across but is
  // more than twice as wide as high, and it counts as a phone. The third is squarer, at 1.6 to 1,
  // but only about 4.7 inches. Known devices are listed here in both orientations, and an unlisted
  // resolution gives an empty name.
  const std::vector<Case> cases = {
      {2400, 1080, 100.0f, ENUM_Device_Type::Phone, ""},
      {2048, 1536, 264.0f, ENUM_Device_Type::Tablet, ""},
      {1280, 800, 320.0f, ENUM_Device_Type::Phone, ""},
      {1620, 2160, 264.0f, ENUM_Device_Type::Tablet, "This is an iPad (10.2-inch)"},
      {1920, 1080, 401.0f, ENUM_Device_Type::Phone, "This is an iPhone 6/7/8 Plus"},
      {1284, 2778, 458.0f, ENUM_Device_Type::Phone, "This is an iPhone 12/13/14 Pro Max"},
  };
  for (const Case& c : cases) {
    SetScreen(c.width, c.height, c.dpi);
    EXPECT_EQ(DeviceTypeChecker::GetDeviceType(), c.type) << c.width << " x " << c.height;
    EXPECT_EQ(DeviceTypeChecker::GetEditorDevice(), c.device) << c.width << " x " << c.height;
  }
  SetScreen(2048, 1536, 264.0f);
  // The diagonal is sqrt(2048^2 + 1536^2) = 2560 pixels, and 2560 / 264 gives about 9.697 inches.
  EXPECT_NEAR(DeviceTypeChecker::DeviceDiagonalSizeInInches(), 9.697f, 0.001f);
}

}  // namespace
}  // namespace Arbelt::QvCommon
