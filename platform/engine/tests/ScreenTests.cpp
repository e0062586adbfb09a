// The screen as the engine reports it: the window's, or a simulated one for layouts at a phone's size.

#include <gmock/gmock.h>

#include <limits>

#include "platform/engine/ApplicationHost.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/Screen.h"
#include "testing/EngineTest.h"

namespace {

using namespace VornEngine;

class ScreenTest : public Tavrin::Testing::EngineTest {};

// Asks the window backend directly, not Screen, to pin down the defaults that the other tests here
// start from.
TEST_F(ScreenTest, WithoutAWindowTheScreenIs1280By720At96Dpi) {
  WindowBackend::ScreenMetrics headless = Engine().App().Window().Screen();
  EXPECT_EQ(headless.width, 1280);
  EXPECT_EQ(headless.height, 720);
  EXPECT_EQ(headless.dpi, 96.0f);
}

// Simulating replaces the size only: the refresh rate has no parameter in SetSimulated, so 60 has
// to carry over.
TEST_F(ScreenTest, TheCurrentResolutionIsTheDisplaysModeOrTheSimulatedScreen) {
  Screen::Resolution headless = Screen::CurrentResolution();
  EXPECT_EQ(headless.width, 1280);
  EXPECT_EQ(headless.height, 720);
  EXPECT_EQ(headless.refreshRate, 60);
  Screen::SetSimulated(3840, 2160, 160.0f);
  Screen::Resolution simulated = Screen::CurrentResolution();
  EXPECT_EQ(simulated.width, 3840);
  EXPECT_EQ(simulated.height, 2160);
  EXPECT_EQ(simulated.refreshRate, 60) << "the display's rate is kept";
}

TEST_F(ScreenTest, ASimulatedScreenIsWhatScriptsSee) {
  Screen::SetSimulated(1170, 2532, 460.0f);
  EXPECT_EQ(Screen::Width(), 1170);
  EXPECT_EQ(Screen::Height(), 2532);
  EXPECT_EQ(Screen::Dpi(), 460.0f);
}

// Each row breaks one value. The last two matter most: NaN compares false with everything, so a
// plain "less than or equal to zero" check would let it through, and infinity is positive.
TEST_F(ScreenTest, ASimulatedScreenNeedsAPositiveSizeAndDpi) {
  struct Case {
    int width, height;
    float dpi;
  };
  for (const Case& c : std::vector<Case>{{0, 720, 96.0f},
                                         {1280, -1, 96.0f},
                                         {1280, 720, 0.0f},
                                         {1280, 720, std::numeric_limits<float>::quiet_NaN()},
                                         {1280, 720, std::numeric_limits<float>::infinity()}}) {
    EXPECT_THROW(Screen::SetSimulated(c.width, c.height, c.dpi), ArgumentException) << c.width << "x" << c.height;
  }
  // A rejected call must leave the earlier screen in place.
  EXPECT_EQ(Screen::Width(), 1280);
}

TEST_F(ScreenTest, TheSafeAreaIsTheWholeScreenUnlessSimulated) {
  EXPECT_EQ(Screen::SafeArea(), (Rect{0, 0, 1280, 720}));
  Screen::SetSimulated(1170, 2532, 460.0f);
  EXPECT_EQ(Screen::SafeArea(), (Rect{0, 0, 1170, 2532}));
  // Leaves 102 pixels free on one side and, as 102 + 2364 = 2466, another 66 of the 2532 on the
  // other.
  Screen::SetSimulatedSafeArea(Rect{0, 102, 1170, 2364});
  EXPECT_EQ(Screen::SafeArea(), (Rect{0, 102, 1170, 2364}));
  EXPECT_THROW(Screen::SetSimulatedSafeArea(Rect{0, 0, -1, 10}), ArgumentException);
  // A new simulated screen brings its own whole-screen safe area.
  Screen::SetSimulated(2532, 1170, 460.0f);
  // With width and height swapped, the earlier area would reach past the new height of 1170, so it
  // must not be carried over.
  EXPECT_EQ(Screen::SafeArea(), (Rect{0, 0, 2532, 1170}));
}

}  // namespace
