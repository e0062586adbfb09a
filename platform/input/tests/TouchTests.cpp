// Touches frame by frame: phases, deltas, tap counts, ids and the records a test lists exactly.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "platform/engine/Exceptions.h"
#include "platform/input/Input.h"
#include "testing/EngineTest.h"

namespace {

using namespace VornEngine;
using Touches = Tavrin::Testing::EngineTest;

// Touches are scripted through Input() and read back through the static Input queries after a
// Tick, so each test is a sequence of frames. Calls made between two ticks take effect together in
// the next frame, and a touch that ends or is cancelled stays listed for one frame before it goes.
// Indexes shift when a touch leaves, so tests look at fingerId to tell which one they hold. Listed
// copies the current frame's touches into a vector, which lets a test check the count and several
// entries at once.
std::vector<Touch> Listed() {
  std::vector<Touch> touches;
  for (int i = 0; i < Input::TouchCount(); ++i) touches.push_back(Input::GetTouch(i));
  return touches;
}

TEST_F(Touches, PhasesAndDeltasThroughATouchsLife) {
  Input().BeginTouch(4, {100, 200});
  Tick();
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(Input::GetTouch(0).deltaPosition.x, 0.0f);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 4);
  Tick();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  Input().MoveTouch(4, {110, 190});
  // Only the last place in a frame is listed, and the delta spans both moves: 115 - 100 = 15 and
  // 185 - 200 = -15.
  Input().MoveTouch(4, {115, 185});
  Tick();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(Input::GetTouch(0).position.x, 115.0f);
  EXPECT_EQ(Input::GetTouch(0).deltaPosition.x, 15.0f);
  EXPECT_EQ(Input::GetTouch(0).deltaPosition.y, -15.0f);
  // Ending where it is: listed once as ended, with the last frame's movement, then gone.
  Input().MoveTouch(4, {120, 185});
  Input().EndTouch(4);
  Tick();
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(Input::GetTouch(0).position.x, 120.0f);
  EXPECT_EQ(Input::GetTouch(0).deltaPosition.x, 5.0f);
  Tick();
  EXPECT_EQ(Input::TouchCount(), 0);
}

// Began and Ended cannot share a frame, so the end waits for the next one. The move waits with it:
// the first frame still shows x = 50, the second x = 58 with a delta of 8.
TEST_F(Touches, ATouchBegunAndEndedInOneFrameShowsBothInTurn) {
  Input().BeginTouch(1, {50, 50});
  Input().MoveTouch(1, {58, 50});
  Input().EndTouch(1);
  Tick();
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(Input::GetTouch(0).position.x, 50.0f);
  Tick();
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(Input::GetTouch(0).position.x, 58.0f);
  EXPECT_EQ(Input::GetTouch(0).deltaPosition.x, 8.0f);
  Tick();
  EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(Touches, ListedInArrivalOrderWithEndedOnesKeptForTheirLastFrame) {
  Input().BeginTouch(7, {10, 10});
  Tick();
  Input().BeginTouch(3, {20, 20});
  // The cancelled touch keeps its place at index 0 for this frame, ahead of the newcomer; a tick
  // later the newcomer has moved up to index 0.
  Input().CancelTouch(7);
  Tick();
  std::vector<Touch> touches = Listed();
  ASSERT_EQ(touches.size(), 2u);
  EXPECT_EQ(touches[0].fingerId, 7);
  EXPECT_EQ(touches[0].phase, TouchPhase::Canceled);
  EXPECT_EQ(touches[1].fingerId, 3);
  EXPECT_EQ(touches[1].phase, TouchPhase::Began);
  Tick();
  touches = Listed();
  ASSERT_EQ(touches.size(), 1u);
  EXPECT_EQ(touches[0].fingerId, 3);
}

TEST_F(Touches, IndexesOutsideTheListThrow) {
  Tick();
  EXPECT_THROW(Input::GetTouch(0), ArgumentOutOfRangeException);
  Input().BeginTouch(0, {1, 1});
  Tick();
  EXPECT_NO_THROW(Input::GetTouch(0));
  EXPECT_THROW(Input::GetTouch(1), ArgumentOutOfRangeException);
  EXPECT_THROW(Input::GetTouch(-1), ArgumentOutOfRangeException);
}

// A second tap counts when it comes soon after the lift and close to the previous start. The cases
// bracket the limits: 0.1 s passes and 0.4 s does not, 4 pixels pass and 11 do not.
TEST_F(Touches, TapCountsFollowTimeAndDistanceFromThePreviousStart) {
  struct Case {
    const char* what;
    int framesBetween;  // of 0.1 s each, between the lift and the next touch
    Vector2 start;
    int expected;
  };
  for (Case c : {Case{"quick and near", 1, {104, 100}, 2}, Case{"near but late", 4, {100, 100}, 1},
                 Case{"quick but far", 1, {111, 100}, 1}}) {
    // A fresh engine for each case, so that the taps of one case cannot raise the count in the
    // next.
    RestartEngine();
    Input().BeginTouch(0, {100, 100});
    Tick(0.1f);
    // The lift at x = 140 is 36 pixels from the first case's start at 104, yet that case must
    // count 2.
    Input().MoveTouch(0, {140, 100});  // distance counts from where the previous touch began
    Input().EndTouch(0);
    Tick(0.1f);
    // One frame has already passed with the lift, so a count of 1 adds none here and a count of 4
    // adds three.
    Tick(c.framesBetween - 1, 0.1f);
    Input().BeginTouch(0, c.start);
    Tick(0.1f);
    EXPECT_EQ(Input::GetTouch(0).tapCount, c.expected) << c.what;
  }
}

TEST_F(Touches, TapsKeepCountingAndAnExplicitCountWins) {
  for (int expected = 1; expected <= 3; ++expected) {
    Input().BeginTouch(2, {300, 300});
    Tick(0.1f);
    EXPECT_EQ(Input::GetTouch(0).tapCount, expected);
    Input().EndTouch(2);
    Tick(0.1f);
  }
  // This start is far from the last one, so a derived count would be 1; the 2 passed in must be
  // used instead.
  Input().BeginTouch(2, {900, 10}, TouchType::Direct, 1.0f, 2);
  Tick(0.1f);
  EXPECT_EQ(Input::GetTouch(0).tapCount, 2);
}

// No id is reserved, not even -1 or the ends of the 32-bit range, and pressure is neither clamped
// to 1 nor taken as a lift when it is 0.
TEST_F(Touches, AnyIdTypeAndPressureAreKeptAsGiven) {
  constexpr std::int32_t smallest = std::numeric_limits<std::int32_t>::min();
  constexpr std::int32_t largest = std::numeric_limits<std::int32_t>::max();
  Input().BeginTouch(smallest, {5, 5}, TouchType::Stylus, 3.5f);
  Input().BeginTouch(largest, {9, 9}, TouchType::Indirect, 0.0f);
  Input().BeginTouch(-1, {7, 7});
  Tick();
  Input().MoveTouch(smallest, {6, 5}, 4.25f);
  Tick();
  std::vector<Touch> touches = Listed();
  ASSERT_EQ(touches.size(), 3u);
  EXPECT_EQ(touches[0].fingerId, smallest);
  EXPECT_EQ(touches[0].type, TouchType::Stylus);
  EXPECT_EQ(touches[0].pressure, 4.25f);
  EXPECT_EQ(touches[0].phase, TouchPhase::Moved);
  EXPECT_EQ(touches[1].fingerId, largest);
  EXPECT_EQ(touches[1].type, TouchType::Indirect);
  EXPECT_EQ(touches[1].pressure, 0.0f);
  EXPECT_EQ(touches[2].phase, TouchPhase::Stationary);
  Input().EndTouch(smallest);
  Tick();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(Input::GetTouch(0).fingerId, smallest);
}

TEST_F(Touches, FocusLossCancelsEveryTouch) {
  Input().BeginTouch(0, {10, 10});
  Tick();
  // Touch 1 has not been listed yet when focus goes. It still shows Began first and is cancelled a
  // frame later than touch 0.
  Input().BeginTouch(1, {20, 20});
  SimulateFocus(false);
  Tick();
  std::vector<Touch> touches = Listed();
  ASSERT_EQ(touches.size(), 2u);
  EXPECT_EQ(touches[0].phase, TouchPhase::Canceled);
  EXPECT_EQ(touches[1].phase, TouchPhase::Began);
  Tick();
  touches = Listed();
  ASSERT_EQ(touches.size(), 1u);
  EXPECT_EQ(touches[0].phase, TouchPhase::Canceled);
  Tick();
  EXPECT_EQ(Input::TouchCount(), 0);
}

// ListTouch bypasses the life of a touch: a Moved record appears without a Began before it, its
// delta is taken as given rather than worked out, and nothing follows it in the next frame.
TEST_F(Touches, ListedRecordsAppearExactlyForOneFrame) {
  Touch record;
  record.fingerId = std::numeric_limits<std::int32_t>::min();
  record.position = {12, 34};
  record.deltaPosition = {-3, 4};
  record.phase = TouchPhase::Moved;
  record.type = TouchType::Stylus;
  record.pressure = 2.0f;
  record.tapCount = 5;
  Input().ListTouch(record);
  Tick();
  ASSERT_EQ(Input::TouchCount(), 1);
  Touch listed = Input::GetTouch(0);
  EXPECT_EQ(listed.fingerId, record.fingerId);
  EXPECT_EQ(listed.deltaPosition.x, -3.0f);
  EXPECT_EQ(listed.phase, TouchPhase::Moved);
  EXPECT_EQ(listed.pressure, 2.0f);
  EXPECT_EQ(listed.tapCount, 5);
  Tick();
  EXPECT_EQ(Input::TouchCount(), 0);
}

}  // namespace
