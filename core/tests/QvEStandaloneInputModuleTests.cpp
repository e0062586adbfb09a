#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/QvEStandaloneInputModule.h"
#include "core/Tapwell.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/tests/EventSceneFixture.h"

namespace Arbelt::QvCommon {
namespace {

using VornEngine::UI::Testing::PointerRecorder;

// The editor's own module over the touch library, on a touch-only device, with one button at (100, 100).
class QvEStandaloneInputModuleTest : public VornEngine::UI::Testing::EventSceneTest {
 protected:
  void SetUp() override {
    EventSceneTest::SetUp();
    Input().SetMousePresent(false);
    VornEngine::SceneObject::Create("Tapwell")->AddComponent<Tapwell>();
    canvas = NewCanvas("Canvas");
    NewBox("Button", canvas, {100, 100}, {80, 40})->SceneObject()->AddComponent<PointerRecorder>();
    VornEngine::SceneObject* systemObject = VornEngine::SceneObject::Create("EventSystem");
    systemObject->AddComponent<VornEngine::UI::EventSystem>();
    module = systemObject->AddComponent<QvEStandaloneInputModule>();
    module->UseMouse = false;
    Tick();
    TakeEvents();
  }
  VornEngine::UI::RectTransform* canvas = nullptr;
  QvEStandaloneInputModule* module = nullptr;
};

// A lifted finger is never an accepted touch, yet its release must reach the button it pressed.
TEST_F(QvEStandaloneInputModuleTest, AFingerTapClicksTheButtonOnceAndLeavesIt) {
  Input().BeginTouch(3, {100, 100});
  Tick();
  EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"Button enter", "Button down"}));
  Input().EndTouch(3);
  Tick();
  EXPECT_EQ(Tapwell::touchCount, 0);
  EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"Button up", "Button click", "Button exit"}));
  Tick();
  EXPECT_TRUE(TakeEvents().empty()) << "the finger's record is gone";

  // A second tap is a fresh press, not a stuck one.
  Input().BeginTouch(3, {100, 100});
  Tick();
  Input().EndTouch(3);
  Tick();
  EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"Button enter", "Button down", "Button up", "Button click",
                                                    "Button exit"}));
}

TEST_F(QvEStandaloneInputModuleTest, ACancelledOrSlidOffTouchReleasesWithoutAClick) {
  Input().BeginTouch(1, {100, 100});
  Tick();
  Input().CancelTouch(1);
  Tick();
  EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"Button enter", "Button down", "Button up", "Button exit"}));

  Input().BeginTouch(2, {100, 100});
  Tick();
  Input().MoveTouch(2, {400, 400});
  Tick();
  Input().EndTouch(2);
  Tick();
  const std::vector<std::string> events = TakeEvents();
  EXPECT_EQ(std::count(events.begin(), events.end(), "Button up"), 1);
  EXPECT_EQ(std::count(events.begin(), events.end(), "Button click"), 0);
}

TEST_F(QvEStandaloneInputModuleTest, ALiftedFingerLeavesTheOtherFingersPressed) {
  Input().BeginTouch(1, {100, 100});
  Input().BeginTouch(2, {600, 500});
  Tick();
  Input().EndTouch(2);
  Tick();
  EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"Button enter", "Button down"}));
  Input().EndTouch(1);
  Tick();
  EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"Button up", "Button click", "Button exit"}));
}

// The left button arrives as a touch, which leaves the button on release; the resting mouse must be over it again,
// and only until it moves away.
TEST_F(QvEStandaloneInputModuleTest, AMouseStaysOverWhatItClickedUntilItMovesAway) {
  Input().SetMousePresent(true);
  Input().MoveMouse({100, 100});
  Tick();
  EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"Button enter"}));
  Input().PressMouseButton(0);
  Tick();
  std::vector<std::string> events = TakeEvents();
  EXPECT_EQ(std::count(events.begin(), events.end(), "Button down"), 1);
  EXPECT_EQ(events.back(), "Button down");
  Input().ReleaseMouseButton(0);
  Tick();
  events = TakeEvents();
  EXPECT_EQ(std::count(events.begin(), events.end(), "Button click"), 1);
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.back(), "Button enter");
  Tick();
  EXPECT_TRUE(TakeEvents().empty());
  Input().MoveMouse({400, 400});
  Tick();
  EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"Button exit"}));
}

}  // namespace
}  // namespace Arbelt::QvCommon
