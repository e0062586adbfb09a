// Keys, buttons, axes and text as readers see them frame by frame.

#include <gtest/gtest.h>

#include <limits>

#include "platform/engine/Exceptions.h"
#include "platform/engine/SettingsStore.h"
#include "platform/input/Clipboard.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "testing/EngineTest.h"

namespace {

using namespace VornEngine;
using InputFrames = Tavrin::Testing::EngineTest;

// The flags stand in the order held, down, up. The defaulted comparison lets one expectation check
// all three, so a stray flag fails as well as a missing one.
struct KeyFlags {
  bool held, down, up;
  bool operator==(const KeyFlags&) const = default;
};

KeyFlags KeyState(KeyCode key) { return {Input::GetKey(key), Input::GetKeyDown(key), Input::GetKeyUp(key)}; }
KeyFlags LeftButtonState() {
  return {Input::GetMouseButton(0), Input::GetMouseButtonDown(0), Input::GetMouseButtonUp(0)};
}

// Input() scripts what the devices do, and Input:: is what game code reads; a Tick between them
// starts the frame that shows the change. The release waits by the rule in PressTracker: it finds
// the press still new and is held back for one frame. The third Tick shows that the up flag lasts
// a single frame too.
TEST_F(InputFrames, PressAndReleaseInOneFrameShowTheReleaseTheFrameAfter) {
  Input().TapKey(KeyCode::A);
  Input().PressMouseButton(0);
  Input().ReleaseMouseButton(0);
  Tick();
  EXPECT_EQ(KeyState(KeyCode::A), (KeyFlags{true, true, false}));
  EXPECT_EQ(LeftButtonState(), (KeyFlags{true, true, false}));
  Tick();
  EXPECT_EQ(KeyState(KeyCode::A), (KeyFlags{false, false, true}));
  EXPECT_EQ(LeftButtonState(), (KeyFlags{false, false, true}));
  Tick();
  EXPECT_EQ(KeyState(KeyCode::A), (KeyFlags{false, false, false}));
  EXPECT_EQ(LeftButtonState(), (KeyFlags{false, false, false}));
}

// A drag begun and moved inside one frame (a quick flick, a slow frame): the press reads where it was made, the
// moves the frame after, and keys read in the same frame are not held back with them.
TEST_F(InputFrames, APressShowsWhereItWasMadeAndTheMovesAfterItTheFrameAfter) {
  Input().MoveMouse({10, 20});
  Input().PressMouseButton(0);
  Input().MoveMouse({40, 20});
  Input().TapKey(KeyCode::A);
  Input().MoveMouse({70, 20});
  Input().ReleaseMouseButton(0);
  Tick();
  EXPECT_EQ(LeftButtonState(), (KeyFlags{true, true, false}));
  EXPECT_EQ(Input::MousePosition(), (Vector3{10, 20, 0}));
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::A));
  Tick();
  EXPECT_EQ(LeftButtonState(), (KeyFlags{false, false, true}));
  // Both waiting moves land in this one frame, so the stop at 40 is not read in any frame, only
  // the last position.
  EXPECT_EQ(Input::MousePosition(), (Vector3{70, 20, 0}));
  Tick();
  EXPECT_EQ(LeftButtonState(), (KeyFlags{false, false, false}));
}

TEST_F(InputFrames, HeldKeyIsDownOnceAndUpOnce) {
  Input().PressKey(KeyCode::LeftShift);
  Tick();
  EXPECT_EQ(KeyState(KeyCode::LeftShift), (KeyFlags{true, true, false}));
  // A repeated press of a held key is not a new press.
  Input().PressKey(KeyCode::LeftShift);
  Tick();
  EXPECT_EQ(KeyState(KeyCode::LeftShift), (KeyFlags{true, false, false}));
  Input().ReleaseKey(KeyCode::LeftShift);
  Tick();
  EXPECT_EQ(KeyState(KeyCode::LeftShift), (KeyFlags{false, false, true}));
  // Release then press of a held key inside one frame: up and down together, still held.
  Input().PressKey(KeyCode::V);
  // This Tick makes the press an old one. Without it PressTracker would hold the release back and
  // the second press would cancel it, giving held and down but no up.
  Tick();
  Input().ReleaseKey(KeyCode::V);
  Input().PressKey(KeyCode::V);
  Tick();
  // The release took effect at once, as the press was no longer new, so the second press counted
  // as a fresh one and set down beside up.
  EXPECT_EQ(KeyState(KeyCode::V), (KeyFlags{true, true, true}));
}

TEST_F(InputFrames, EveryReaderInAFrameSeesTheSameValues) {
  // Starts a frame first, so that the events below arrive in the middle of one.
  Tick();
  // Queued during the frame: nothing changes until the next one begins.
  Input().PressKey(KeyCode::S);
  Input().MoveMouse({10, 20});
  EXPECT_FALSE(Input::GetKey(KeyCode::S));
  EXPECT_EQ(Input::MousePosition().x, 0.0f);
  Tick();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::S));
  EXPECT_EQ(Input::MousePosition().x, 10.0f);
  EXPECT_EQ(Input::MousePosition().y, 20.0f);
  EXPECT_EQ(Input::MousePosition().z, 0.0f);
}

TEST_F(InputFrames, FocusLossReleasesKeysAndButtons) {
  Input().PressKey(KeyCode::LeftControl);
  Input().PressMouseButton(1);
  Tick();
  SimulateFocus(false);
  Tick();
  EXPECT_FALSE(Input::AnyKey());
  // The loss shows as ordinary releases, so code waiting for an up flag still gets it.
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::LeftControl));
  EXPECT_TRUE(Input::GetMouseButtonUp(1));
  // A key pressed in the frame the focus went still shows its press before it lets go.
  SimulateFocus(true);
  Tick();
  Input().PressKey(KeyCode::Escape);
  SimulateFocus(false);
  Tick();
  EXPECT_EQ(KeyState(KeyCode::Escape), (KeyFlags{true, true, false}));
  Tick();
  EXPECT_EQ(KeyState(KeyCode::Escape), (KeyFlags{false, false, true}));
}

TEST_F(InputFrames, AnyKeyCountsMouseButtons) {
  Input().PressMouseButton(2);
  Tick();
  EXPECT_TRUE(Input::AnyKey());
  EXPECT_TRUE(Input::AnyKeyDown());
  Tick();
  EXPECT_TRUE(Input::AnyKey());
  EXPECT_FALSE(Input::AnyKeyDown());
  Input().ReleaseMouseButton(2);
  Input().PressKey(KeyCode::F5);
  Tick();
  // The mouse button was only released in this frame, so the answer can come from F5 alone.
  EXPECT_TRUE(Input::AnyKeyDown());
  Input().ReleaseKey(KeyCode::F5);
  Tick();
  EXPECT_FALSE(Input::AnyKey());
}

TEST_F(InputFrames, MouseButtonsOutsideThreeThrow) {
  Tick();
  // One value on each side of the valid range 0 to 2, and the smallest int.
  for (int button : {-1, 3, std::numeric_limits<int>::min()}) {
    EXPECT_THROW(Input::GetMouseButton(button), ArgumentOutOfRangeException) << button;
    EXPECT_THROW(Input::GetMouseButtonDown(button), ArgumentOutOfRangeException) << button;
    EXPECT_THROW(Input::GetMouseButtonUp(button), ArgumentOutOfRangeException) << button;
  }
  // A key code without a key reads as not held, where a bad button number throws.
  EXPECT_FALSE(Input::GetKey(static_cast<KeyCode>(100000)));
}

TEST_F(InputFrames, UnknownAxisAndButtonNamesThrowNamingThem) {
  Tick();
  try {
    Input::GetAxis("Jump");
    FAIL() << "no exception";
  } catch (const ArgumentException& e) {
    EXPECT_NE(e.Message().find("'Jump'"), std::string::npos) << e.Message();
  }
  // Axis names are case-sensitive: "Horizontal" exists, "horizontal" does not.
  EXPECT_THROW(Input::GetAxisRaw("horizontal"), ArgumentException);
  try {
    Input::GetButtonDown("Fire1");
    FAIL() << "no exception";
  } catch (const ArgumentException& e) {
    EXPECT_NE(e.Message().find("'Fire1'"), std::string::npos) << e.Message();
  }
}

TEST_F(InputFrames, SubmitAndCancelButtons) {
  struct Case {
    KeyCode key;
    const char* button;
  };
  // Each tap presses and releases within one frame, so the button is down after the first Tick and
  // up after the second, just like the key behind it.
  for (Case c : {Case{KeyCode::Return, "Submit"}, Case{KeyCode::KeypadEnter, "Submit"},
                 Case{KeyCode::Escape, "Cancel"}}) {
    Input().TapKey(c.key);
    Tick();
    EXPECT_TRUE(Input::GetButtonDown(c.button)) << c.button;
    EXPECT_TRUE(Input::GetButton(c.button)) << c.button;
    Tick();
    EXPECT_TRUE(Input::GetButtonUp(c.button)) << c.button;
    EXPECT_FALSE(Input::GetButtonDown(c.button)) << c.button;
  }
  // A key bound to neither button, to show that not just any key submits or cancels.
  Input().TapKey(KeyCode::Space);
  Tick();
  EXPECT_FALSE(Input::GetButtonDown("Submit"));
  EXPECT_FALSE(Input::GetButtonDown("Cancel"));
}

TEST_F(InputFrames, KeyAxesHaveTheirSignsAndMoveAtThreePerSecond) {
  struct Case {
    KeyCode key;
    const char* axis;
    float sign;
  };
  for (Case c : {Case{KeyCode::RightArrow, "Horizontal", 1}, Case{KeyCode::D, "Horizontal", 1},
                 Case{KeyCode::LeftArrow, "Horizontal", -1}, Case{KeyCode::A, "Horizontal", -1},
                 Case{KeyCode::UpArrow, "Vertical", 1}, Case{KeyCode::W, "Vertical", 1},
                 Case{KeyCode::DownArrow, "Vertical", -1}, Case{KeyCode::S, "Vertical", -1}}) {
    Input().PressKey(c.key);
    Tick(0.1f);
    // The raw axis jumps straight to its sign, while the smoothed one climbs by 3 per second times
    // 0.1 seconds, that is 0.3.
    EXPECT_EQ(Input::GetAxisRaw(c.axis), c.sign) << c.axis;
    EXPECT_FLOAT_EQ(Input::GetAxis(c.axis), 0.3f * c.sign) << c.axis;
    // Three more steps would make 1.2, so this also checks that the axis stops at 1.
    Tick(3, 0.1f);
    EXPECT_FLOAT_EQ(Input::GetAxis(c.axis), c.sign) << c.axis;
    Input().ReleaseKey(c.key);
    Tick(0.1f);
    EXPECT_EQ(Input::GetAxisRaw(c.axis), 0.0f) << c.axis;
    EXPECT_FLOAT_EQ(Input::GetAxis(c.axis), 0.7f * c.sign) << c.axis;
    // From 0.7, three steps of 0.3 reach zero; the other two show that it stays there and does not
    // swing past. The next case needs this too, as it may use the same axis and must start from
    // rest.
    Tick(5, 0.1f);
    EXPECT_EQ(Input::GetAxis(c.axis), 0.0f) << c.axis;
  }
}

TEST_F(InputFrames, ReversingAnAxisStartsFromRestAndBothDirectionsCancel) {
  Input().PressKey(KeyCode::RightArrow);
  // Ten steps are more than enough to reach the full 1, the worst place to reverse from.
  Tick(10, 0.1f);
  ASSERT_EQ(Input::GetAxis("Horizontal"), 1.0f);
  Input().ReleaseKey(KeyCode::RightArrow);
  Input().PressKey(KeyCode::LeftArrow);
  Tick(0.1f);
  // The old direction is dropped to 0 before the step, giving -0.3. Sliding back from 1 would give
  // 0.7 here.
  EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), -0.3f);
  Input().PressKey(KeyCode::D);
  Tick(0.1f);
  // Left and D are both held, so -1 and 1 add up to 0. Only the raw value is checked, not the
  // smoothed one.
  EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0.0f);
}

TEST_F(InputFrames, MouseAxesFollowMovementAndTheWheel) {
  // Sets a known starting point, so the next move has an exact distance of 30 across and -20 up.
  Input().MoveMouse({100, 100});
  Tick();
  Input().MoveMouse({130, 80});
  Input().Scroll({0, 2});
  Tick();
  // Mouse axes are a tenth of the distance in pixels, so 30 gives 3 and -20 gives -2. The wheel
  // axis is scaled by a tenth as well, while MouseScrollDelta keeps the plain 2.
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 3.0f);
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), -2.0f);
  EXPECT_FLOAT_EQ(Input::GetAxisRaw("Mouse ScrollWheel"), 0.2f);
  EXPECT_EQ(Input::MouseScrollDelta().y, 2.0f);
  Input().Scroll({0, -1});
  Tick();
  // The axis measures movement, not place: the mouse still stands at 130 but did not move in this
  // frame.
  EXPECT_EQ(Input::GetAxis("Mouse X"), 0.0f);
  // Only this frame's -1 counts; added to the earlier 2 it would read 0.1.
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), -0.1f);
  Tick();
  EXPECT_EQ(Input::MouseScrollDelta().y, 0.0f);
}

TEST_F(InputFrames, TypedTextIsThatFramesOnly) {
  Input().Type("a");
  Input().Type("ß€");
  Tick();
  // Pieces typed in one frame are joined in order, and characters of several bytes come through
  // whole.
  EXPECT_EQ(Input::InputString(), "aß€");
  Tick();
  EXPECT_EQ(Input::InputString(), "");
}

TEST_F(InputFrames, TextInputIsOffUntilAskedFor) {
  EXPECT_FALSE(Input::TextInputActive());
  Input::SetTextInputActive(true);
  // No Tick comes between, so the switch takes effect at once and does not wait for a frame as
  // keys do.
  EXPECT_TRUE(Input::TextInputActive());
  Input::SetTextInputActive(false);
  EXPECT_FALSE(Input::TextInputActive());
}

TEST_F(InputFrames, DevicesDefaultToADesktopAndCanBeScripted) {
  EXPECT_FALSE(Input::TouchSupported());
  EXPECT_TRUE(Input::MousePresent());
  Input().SetTouchSupported(true);
  Input().SetMousePresent(false);
  EXPECT_TRUE(Input::TouchSupported());
  EXPECT_FALSE(Input::MousePresent());
  // Scripted devices belong to one engine, so the restart brings back the default without touch.
  RestartEngine();
  EXPECT_FALSE(Input::TouchSupported());
  SettingsStore::SetInt(InputSystem::FORCE_TOUCH_SETTING, 1);
  // The setting alone is enough, with no touch device scripted and no restart after it is stored.
  EXPECT_TRUE(Input::TouchSupported());
}

TEST_F(InputFrames, EachEngineStartsWithNothingHeldAndAnEmptyClipboard) {
  // Never released, so the key is still held when the engine restarts.
  Input().PressKey(KeyCode::A);
  Clipboard::SetText("copied ✓");
  Tick();
  EXPECT_EQ(Clipboard::Text(), "copied ✓");
  RestartEngine();
  // Gives the new engine a frame of its own, in which a leftover key would show.
  Tick();
  EXPECT_FALSE(Input::AnyKey());
  EXPECT_EQ(Clipboard::Text(), "");
}

}  // namespace
