// SDL's own events, pushed through SDL's queue and translated: positions in drawable pixels from the lower left,
// small finger ids, keys and text. The event subsystem needs no display.

#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/input/SdlEventTranslator.h"
#include "testing/EngineTest.h"

namespace {

using namespace VornEngine;

// Hand-built SDL events go in at one end and the static Input queries are checked at the other.
// The small builder functions fill in a zeroed SDL_Event; the fixture's Deliver pushes a batch
// onto SDL's queue, polls it back through the translator into the current input state and ticks
// the engine once. Events in one Deliver call therefore share a frame, while separate calls are
// separate frames, which is what the checks on presses, releases and phases depend on. The key
// code table is the exception: it asks the translator's static lookup directly and needs no frame.
constexpr Uint32 WINDOW = 3;
constexpr SDL_TouchID SCREEN = 77;
constexpr SDL_TouchID PAD = 88;

// A high-density window: 640 x 360 units drawn as 1280 x 720 pixels.
class SdlTranslation : public Tavrin::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    // The queue belongs to the process, not to the test, so events left over from SDL's start or
    // an earlier test would otherwise be polled in the first Deliver.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }
  void TearDown() override {
    // Balances the SDL_InitSubSystem in SetUp, which SDL counts by reference, and runs before the
    // base class takes the engine down, the reverse of the set-up order.
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
    EngineTest::TearDown();
  }

  // Through SDL's queue and out again, as the window's pump takes them, then one frame.
  void Deliver(const std::vector<SDL_Event>& events) {
    // The loop copies each event because SDL_PushEvent takes a pointer to non-const. It returns 1
    // when queued, 0 when filtered out and a negative value on error, so anything but 1 fails. A
    // failed ASSERT here leaves only Deliver; the calling test carries on.
    for (SDL_Event event : events) ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    // The queue is emptied before the tick, so the whole batch is in the state when the frame is
    // made.
    SDL_Event event;
    while (SDL_PollEvent(&event)) m_translator.Translate(event, InputSystem::Current().State());
    Tick();
  }

  // googletest builds a new fixture for every test, so the translator's finger ids start afresh
  // each time. The two callbacks give it window sizes and touch device kinds without a real window
  // or device.
  SdlEventTranslator m_translator{
      [](std::uint32_t id) {
        // Only WINDOW has a size, at two pixels to a unit; any other id gets an empty WindowSize,
        // which is how a window is reported as unknown.
        return id == WINDOW ? SdlEventTranslator::WindowSize{640, 360, 1280, 720} : SdlEventTranslator::WindowSize{};
      },
      [](std::int64_t touch) { return touch == SCREEN ? TouchType::Direct : TouchType::Indirect; }};
};

SDL_Event Motion(int x, int y, Uint32 which = 0, Uint32 window = WINDOW) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.windowID = window;
  e.motion.which = which;
  e.motion.x = x;
  e.motion.y = y;
  return e;
}

SDL_Event Button(Uint32 type, Uint8 button, int x, int y) {
  SDL_Event e{};
  e.type = type;
  e.button.windowID = WINDOW;
  e.button.button = button;
  e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  e.button.x = x;
  e.button.y = y;
  return e;
}

SDL_Event Wheel(float y, bool flipped) {
  SDL_Event e{};
  e.type = SDL_MOUSEWHEEL;
  e.wheel.windowID = WINDOW;
  // The whole-number field drops the fraction, so 0.5 becomes 0 here and only preciseY still
  // carries it.
  e.wheel.y = static_cast<Sint32>(y);
  e.wheel.preciseY = y;
  e.wheel.direction = flipped ? SDL_MOUSEWHEEL_FLIPPED : SDL_MOUSEWHEEL_NORMAL;
  return e;
}

SDL_Event Key(Uint32 type, SDL_Keycode sym, bool repeat = false) {
  SDL_Event e{};
  e.type = type;
  e.key.windowID = WINDOW;
  e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  e.key.repeat = repeat ? 1 : 0;
  e.key.keysym.sym = sym;
  return e;
}

SDL_Event Text(const char* utf8) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  e.text.windowID = WINDOW;
  // The event was zeroed and the last byte is never written, so the text stays terminated; longer
  // text is cut, possibly in the middle of a UTF-8 character.
  std::strncpy(e.text.text, utf8, sizeof(e.text.text) - 1);
  return e;
}

SDL_Event Finger(Uint32 type, SDL_TouchID touch, SDL_FingerID finger, float x, float y, float pressure = 1.0f) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = touch;
  e.tfinger.fingerId = finger;
  e.tfinger.windowID = WINDOW;
  e.tfinger.x = x;
  e.tfinger.y = y;
  e.tfinger.pressure = pressure;
  return e;
}

TEST_F(SdlTranslation, MousePositionsAreDrawablePixelsFromTheLowerLeft) {
  Deliver({Motion(100, 60)});
  // x is 100 * 2 = 200; y is flipped after scaling, 720 - 60 * 2 = 600.
  EXPECT_EQ(Input::MousePosition().x, 200.0f);
  EXPECT_EQ(Input::MousePosition().y, 600.0f);
  // A button event carries its own position, so the pointer moves without a motion event: x = 10 *
  // 2 = 20 and y = 720 - 350 * 2 = 20. SDL numbers the right button 3 and the middle one 2, while
  // Input uses 1 and 2.
  Deliver({Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 10, 350)});
  EXPECT_TRUE(Input::GetMouseButtonDown(1));
  EXPECT_EQ(Input::MousePosition().x, 20.0f);
  EXPECT_EQ(Input::MousePosition().y, 20.0f);
  Deliver({Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 10, 350), Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 0, 0),
           Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X1, 0, 0)});
  EXPECT_TRUE(Input::GetMouseButtonUp(1));
  EXPECT_TRUE(Input::GetMouseButtonDown(2));
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_EQ(Input::MousePosition().y, 720.0f);
}

TEST_F(SdlTranslation, WheelUpIsPositiveWhicheverWayTheSystemScrolls) {
  Deliver({Wheel(1.0f, false)});
  EXPECT_EQ(Input::MouseScrollDelta().y, 1.0f);
  // The flipped -2 counts as +2 and adds to the other event of the same frame: 2 + 0.5 = 2.5. The
  // half also shows that preciseY is read, not the whole-number field.
  Deliver({Wheel(-2.0f, true), Wheel(0.5f, false)});
  EXPECT_EQ(Input::MouseScrollDelta().y, 2.5f);
}

TEST_F(SdlTranslation, MadeUpEventsAndUnknownWindowsAreIgnored) {
  Deliver({Motion(100, 60)});
  // Three events to drop: mouse motion SDL makes from a touch, motion in window 99, which has no
  // size, and a finger SDL makes from the mouse. The pointer must stay at x = 200 from the frame
  // before.
  Deliver({Motion(5, 5, SDL_TOUCH_MOUSEID), Motion(7, 7, 0, 99),
           Finger(SDL_FINGERDOWN, SDL_MOUSE_TOUCHID, 1, 0.5f, 0.5f)});
  EXPECT_EQ(Input::MousePosition().x, 200.0f);
  EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(SdlTranslation, KeysAreOursAndRepeatsAreNoPresses) {
  // Print Screen has no key of ours. It is never released below, so the final AnyKey check would
  // fail if its press had been recorded.
  Deliver({Key(SDL_KEYDOWN, SDLK_a), Key(SDL_KEYDOWN, SDLK_LSHIFT), Key(SDL_KEYDOWN, SDLK_PRINTSCREEN)});
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::A));
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::LeftShift));
  // A repeat leaves the key held but must not count as a new press in this frame.
  Deliver({Key(SDL_KEYDOWN, SDLK_a, true)});
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::A));
  EXPECT_TRUE(Input::GetKey(KeyCode::A));
  Deliver({Key(SDL_KEYUP, SDLK_a), Key(SDL_KEYUP, SDLK_LSHIFT)});
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::A));
  EXPECT_FALSE(Input::AnyKey());
}

// Pins the numeric values of KeyCode. Printable keys keep their ASCII codes, but SDL's codes for
// keys such as shift, arrows and the keypad are large numbers built from scancodes, so those need
// a real mapping.
TEST_F(SdlTranslation, KeyCodesMapToOurNumbers) {
  struct Case {
    SDL_Keycode sdl;
    int ours;
  };
  for (Case c : {Case{SDLK_a, 97}, Case{SDLK_s, 115}, Case{SDLK_v, 118}, Case{SDLK_0, 48}, Case{SDLK_9, 57},
                 Case{SDLK_SPACE, 32}, Case{SDLK_BACKQUOTE, 96}, Case{SDLK_BACKSPACE, 8}, Case{SDLK_TAB, 9},
                 Case{SDLK_RETURN, 13}, Case{SDLK_ESCAPE, 27}, Case{SDLK_DELETE, 127}, Case{SDLK_LSHIFT, 304},
                 Case{SDLK_LCTRL, 306}, Case{SDLK_RSHIFT, 303}, Case{SDLK_RCTRL, 305}, Case{SDLK_LALT, 308},
                 Case{SDLK_RALT, 307}, Case{SDLK_MODE, 313}, Case{SDLK_UP, 273}, Case{SDLK_LEFT, 276},
                 Case{SDLK_KP_0, 256}, Case{SDLK_KP_9, 265}, Case{SDLK_KP_ENTER, 271}, Case{SDLK_HOME, 278},
                 Case{SDLK_END, 279}, Case{SDLK_PAGEUP, 280}, Case{SDLK_PAGEDOWN, 281}, Case{SDLK_INSERT, 277},
                 Case{SDLK_F1, 282}, Case{SDLK_F12, 293}}) {
    std::optional<KeyCode> key = SdlEventTranslator::KeyFor(c.sdl);
    ASSERT_TRUE(key.has_value()) << SDL_GetKeyName(c.sdl);
    EXPECT_EQ(static_cast<int>(*key), c.ours) << SDL_GetKeyName(c.sdl);
  }
  // Keys without a counterpart give an empty optional rather than some default key.
  for (SDL_Keycode unknown : std::vector<SDL_Keycode>{SDLK_PRINTSCREEN, SDLK_CAPSLOCK, SDLK_F13, '!'}) {
    EXPECT_FALSE(SdlEventTranslator::KeyFor(unknown).has_value()) << SDL_GetKeyName(unknown);
  }
}

TEST_F(SdlTranslation, TypedTextArrives) {
  // Three events in one frame are joined in order, with characters of one, two and three bytes in
  // UTF-8.
  Deliver({Text("h"), Text("é"), Text("日本")});
  EXPECT_EQ(Input::InputString(), "hé日本");
}

TEST_F(SdlTranslation, TouchesArePlacedInPixelsAndKeepTheDevicesPressure) {
  // A finger's place is a share of the window: 0.25 * 1280 = 320, and 720 - 0.25 * 720 = 540.
  // Pressure 1.7 must not be clamped to 1.
  Deliver({Finger(SDL_FINGERDOWN, SCREEN, 900, 0.25f, 0.25f, 1.7f), Finger(SDL_FINGERDOWN, PAD, 901, 1.0f, 1.0f)});
  ASSERT_EQ(Input::TouchCount(), 2);
  Touch screen = Input::GetTouch(0);
  EXPECT_EQ(screen.position.x, 320.0f);
  EXPECT_EQ(screen.position.y, 540.0f);
  EXPECT_EQ(screen.type, TouchType::Direct);
  EXPECT_EQ(screen.pressure, 1.7f);
  Touch pad = Input::GetTouch(1);
  EXPECT_EQ(pad.position.x, 1280.0f);
  EXPECT_EQ(pad.position.y, 0.0f);
  EXPECT_EQ(pad.type, TouchType::Indirect);
  Deliver({Finger(SDL_FINGERMOTION, SCREEN, 900, 0.5f, 0.25f, 0.9f)});
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  // From 0.25 to 0.5 of the width is 640 - 320 = 320 pixels.
  EXPECT_EQ(Input::GetTouch(0).deltaPosition.x, 320.0f);
  EXPECT_EQ(Input::GetTouch(0).pressure, 0.9f);
}

TEST_F(SdlTranslation, FingerIdsAreTheLowestFreeFromZeroForATouchsLife) {
  // Too large for 32 bits, so it cannot simply be narrowed into a fingerId. The same value is used
  // on both devices below, so a finger is known by device and id together.
  constexpr SDL_FingerID huge = 0x7fffffffffffLL;
  Deliver({Finger(SDL_FINGERDOWN, SCREEN, huge, 0.1f, 0.1f), Finger(SDL_FINGERDOWN, SCREEN, -5, 0.2f, 0.2f),
           Finger(SDL_FINGERDOWN, PAD, huge, 0.3f, 0.3f)});
  ASSERT_EQ(Input::TouchCount(), 3);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
  EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
  EXPECT_EQ(Input::GetTouch(2).fingerId, 2);
  Deliver({Finger(SDL_FINGERUP, SCREEN, huge, 0.1f, 0.1f)});
  // The lift was listed in the frame before, so id 0 is free again and goes to the new finger. The
  // list keeps arrival order, which now makes the ids 1, 2, 0.
  Deliver({Finger(SDL_FINGERDOWN, SCREEN, 12345, 0.6f, 0.6f), Finger(SDL_FINGERMOTION, SCREEN, -5, 0.4f, 0.4f)});
  ASSERT_EQ(Input::TouchCount(), 3);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(Input::GetTouch(2).fingerId, 0);
  EXPECT_EQ(Input::GetTouch(2).phase, TouchPhase::Began);
  // A lift SDL reports for a finger it never put down changes nothing.
  Deliver({Finger(SDL_FINGERUP, SCREEN, 999, 0.1f, 0.1f)});
  EXPECT_EQ(Input::TouchCount(), 3);
}

}  // namespace
