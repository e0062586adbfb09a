/*
 * Sorts each SDL event by type and passes on at most one input event or one piece of text to the
 * InputState given with it. Positions are worked out from the window's size as it is at that
 * moment, so a resize needs no notice here. The finger table is the only state that changes from
 * call to call: a touch's start adds an entry, its moves look it up and its lift removes it.
 * Events must therefore come in the order SDL reported them, through one translator.
 */
#include "platform/input/SdlEventTranslator.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "platform/engine/Vector2.h"
#include "platform/input/InputState.h"

namespace VornEngine {

namespace {

// Room set aside up front, not a limit: a seventeenth finger just makes the vector grow.
constexpr std::size_t INITIAL_FINGERS = 16;

// A null window gives four zeros, which Known refuses, so callers need no null check of their own.
SdlEventTranslator::WindowSize SizeOf(SDL_Window* window) {
  SdlEventTranslator::WindowSize size;
  if (!window) return size;
  SDL_GetWindowSize(window, &size.width, &size.height);
  SDL_GetWindowSizeInPixels(window, &size.pixelWidth, &size.pixelHeight);
  return size;
}

// An id of 0, or one SDL no longer knows, falls back to the window with the keyboard and then to
// the one under the mouse. With neither, the null window becomes an all-zero size.
SdlEventTranslator::WindowSize AskSdlForWindow(std::uint32_t windowId) {
  SDL_Window* window = windowId != 0 ? SDL_GetWindowFromID(windowId) : nullptr;
  if (!window) window = SDL_GetKeyboardFocus();
  if (!window) window = SDL_GetMouseFocus();
  return SizeOf(window);
}

// SDL's two indirect kinds and its answer for an invalid device all end up as Indirect.
TouchType AskSdlForDevice(std::int64_t touchId) {
  return SDL_GetTouchDeviceType(touchId) == SDL_TOUCH_DEVICE_DIRECT ? TouchType::Direct : TouchType::Indirect;
}

// SDL counts left, middle, right from 1, while here right is 1 and middle is 2, so subtracting one
// would swap those two. Other buttons, such as the side ones, give -1 and the caller drops them.
int MouseButtonFor(Uint8 sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return -1;
  }
}

// Guards the divisions in MousePoint, and refuses a size that is only partly filled in.
bool Known(const SdlEventTranslator::WindowSize& size) {
  return size.width > 0 && size.height > 0 && size.pixelWidth > 0 && size.pixelHeight > 0;
}

}  // namespace

// ---- Construction ----

SdlEventTranslator::SdlEventTranslator() : SdlEventTranslator(AskSdlForWindow, AskSdlForDevice) {}

// Both functions must be callable: an empty std::function throws once an event needs it.
SdlEventTranslator::SdlEventTranslator(WindowSizer windowSizer, DeviceKind deviceKind)
    : m_windowSizer(std::move(windowSizer)), m_deviceKind(std::move(deviceKind)) {
  m_fingers.reserve(INITIAL_FINGERS);
}

// ---- Translating ----

void SdlEventTranslator::Translate(const SDL_Event& event, InputState& into) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // A held key's repeats are not new presses.
      if (event.key.repeat) return;
      // The key code follows the keyboard layout, unlike a scancode, which names the place on the
      // board.
      std::optional<KeyCode> key = KeyFor(event.key.keysym.sym);
      // Press and release of an unnumbered key are both dropped, so no half of a pair gets
      // through.
      if (!key) return;
      into.Push({.kind = event.type == SDL_KEYDOWN ? InputEvent::Kind::KeyPressed : InputEvent::Kind::KeyReleased,
                 .key = *key});
      return;
    }
    // SDL delivers text as UTF-8 after the layout or input method has composed it, so a character
    // can arrive here even when KeyFor has no number for its key.
    case SDL_TEXTINPUT:
      into.PushText(event.text.text);
      return;
    case SDL_MOUSEMOTION: {
      if (event.motion.which == SDL_TOUCH_MOUSEID) return;
      std::optional<Vector2> point = MousePoint(event.motion.windowID, event.motion.x, event.motion.y);
      // A move without a position says nothing, so it is dropped.
      if (point) into.Push({.kind = InputEvent::Kind::MouseMoved, .position = point});
      return;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (event.button.which == SDL_TOUCH_MOUSEID) return;
      int button = MouseButtonFor(event.button.button);
      if (button < 0) return;
      // Unlike a move, a button event goes on even when MousePoint finds no window: dropping a
      // release would leave its press unmatched.
      into.Push({.kind = event.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Kind::MouseButtonPressed
                                                           : InputEvent::Kind::MouseButtonReleased,
                 .button = button,
                 .position = MousePoint(event.button.windowID, event.button.x, event.button.y)});
      return;
    }
    case SDL_MOUSEWHEEL: {
      if (event.wheel.which == SDL_TOUCH_MOUSEID) return;
      // A flipped wheel reports its values reversed; the sign turns them back, so a flipped -1.5
      // is pushed as 1.5.
      float sign = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
      // The precise values keep the fractions of a smooth wheel or track pad, which the
      // whole-number fields lose.
      into.Push({.kind = InputEvent::Kind::MouseScrolled,
                 .scroll = Vector2{event.wheel.preciseX * sign, event.wheel.preciseY * sign}});
      return;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      TranslateTouch(event, into);
      return;
    default:
      return;
  }
}

void SdlEventTranslator::TranslateTouch(const SDL_Event& event, InputState& into) {
  const SDL_TouchFingerEvent& finger = event.tfinger;
  if (finger.touchId == SDL_MOUSE_TOUCHID) return;
  std::optional<Vector2> point = TouchPoint(finger.windowID, finger.x, finger.y);
  if (event.type == SDL_FINGERDOWN) {
    // Without a window a touch has nowhere to be.
    if (!point) return;
    // The finger is mapped only once its point is known, so a refused new touch takes no id and
    // its later moves and lift are dropped by the lookup below.
    into.Push({.kind = InputEvent::Kind::TouchBegan,
               .fingerId = MapFinger(finger.touchId, finger.fingerId),
               .position = point,
               .pressure = finger.pressure,
               .touchType = m_deviceKind(finger.touchId)});
    return;
  }
  // Looks up without adding: a move or lift whose start was not taken must not create a touch.
  std::optional<std::int32_t> id = FindFinger(finger.touchId, finger.fingerId);
  if (!id) return;
  if (event.type == SDL_FINGERMOTION) {
    into.Push({.kind = InputEvent::Kind::TouchMoved, .fingerId = *id, .position = point, .pressure = finger.pressure});
    return;
  }
  // The lift is pushed even without a point, as the touch would otherwise have no end and its id
  // would stay taken.
  into.Push({.kind = InputEvent::Kind::TouchEnded, .fingerId = *id, .position = point, .pressure = finger.pressure});
  // From here the next finger down may get the same id, even within the same batch of events.
  ReleaseFinger(finger.touchId, finger.fingerId);
}

std::optional<Vector2> SdlEventTranslator::MousePoint(std::uint32_t windowId, int x, int y) const {
  WindowSize size = m_windowSizer(windowId);
  if (!Known(size)) return std::nullopt;
  float scaleX = static_cast<float>(size.pixelWidth) / static_cast<float>(size.width);
  float scaleY = static_cast<float>(size.pixelHeight) / static_cast<float>(size.height);
  // The flip comes after scaling, as both terms must be in pixels. In an 800 by 600 window drawn
  // at 1600 by 1200, the point (100, 50) becomes (200, 1200 - 100), that is (200, 1100).
  return Vector2{static_cast<float>(x) * scaleX, static_cast<float>(size.pixelHeight) - static_cast<float>(y) * scaleY};
}

// SDL gives touches as fractions of the window.
std::optional<Vector2> SdlEventTranslator::TouchPoint(std::uint32_t windowId, float x, float y) const {
  WindowSize size = m_windowSizer(windowId);
  if (!Known(size)) return std::nullopt;
  // Fractions need no window-to-pixel scale: at 1600 by 1200, (0.25, 0.1) becomes (400, 1080).
  return Vector2{x * static_cast<float>(size.pixelWidth), (1.0f - y) * static_cast<float>(size.pixelHeight)};
}

std::optional<KeyCode> SdlEventTranslator::KeyFor(std::int32_t sdlKeyCode) {
  // SDL's printable keys and the few control keys ASCII has are their ASCII codes, lower case, as ours are.
  if (sdlKeyCode >= 0 && sdlKeyCode <= 127) return KeyCodeFromNumber(sdlKeyCode);
  // SDL sets a high bit in the codes of keys without a character, so they lie far above ASCII and
  // are matched by name. Delete is absent because its code, 127, is taken above. A letter beyond
  // ASCII, such as é at 233, gives none.
  switch (sdlKeyCode) {
    case SDLK_KP_0: return KeyCode::Keypad0;
    case SDLK_KP_1: return KeyCode::Keypad1;
    case SDLK_KP_2: return KeyCode::Keypad2;
    case SDLK_KP_3: return KeyCode::Keypad3;
    case SDLK_KP_4: return KeyCode::Keypad4;
    case SDLK_KP_5: return KeyCode::Keypad5;
    case SDLK_KP_6: return KeyCode::Keypad6;
    case SDLK_KP_7: return KeyCode::Keypad7;
    case SDLK_KP_8: return KeyCode::Keypad8;
    case SDLK_KP_9: return KeyCode::Keypad9;
    case SDLK_KP_PERIOD: return KeyCode::KeypadPeriod;
    case SDLK_KP_DIVIDE: return KeyCode::KeypadDivide;
    case SDLK_KP_MULTIPLY: return KeyCode::KeypadMultiply;
    case SDLK_KP_MINUS: return KeyCode::KeypadMinus;
    case SDLK_KP_PLUS: return KeyCode::KeypadPlus;
    case SDLK_KP_ENTER: return KeyCode::KeypadEnter;
    case SDLK_KP_EQUALS: return KeyCode::KeypadEquals;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_INSERT: return KeyCode::Insert;
    case SDLK_HOME: return KeyCode::Home;
    case SDLK_END: return KeyCode::End;
    case SDLK_PAGEUP: return KeyCode::PageUp;
    case SDLK_PAGEDOWN: return KeyCode::PageDown;
    case SDLK_F1: return KeyCode::F1;
    case SDLK_F2: return KeyCode::F2;
    case SDLK_F3: return KeyCode::F3;
    case SDLK_F4: return KeyCode::F4;
    case SDLK_F5: return KeyCode::F5;
    case SDLK_F6: return KeyCode::F6;
    case SDLK_F7: return KeyCode::F7;
    case SDLK_F8: return KeyCode::F8;
    case SDLK_F9: return KeyCode::F9;
    case SDLK_F10: return KeyCode::F10;
    case SDLK_F11: return KeyCode::F11;
    case SDLK_F12: return KeyCode::F12;
    case SDLK_RSHIFT: return KeyCode::RightShift;
    case SDLK_LSHIFT: return KeyCode::LeftShift;
    case SDLK_RCTRL: return KeyCode::RightControl;
    case SDLK_LCTRL: return KeyCode::LeftControl;
    case SDLK_RALT: return KeyCode::RightAlt;
    case SDLK_LALT: return KeyCode::LeftAlt;
    case SDLK_MODE: return KeyCode::AltGr;
    default: return std::nullopt;
  }
}

// ---- Fingers ----

std::int32_t SdlEventTranslator::MapFinger(std::int64_t touchId, std::int64_t fingerId) {
  // A finger put down twice without a lift in between keeps its id.
  if (std::optional<std::int32_t> known = FindFinger(touchId, fingerId)) return *known;
  // Tries ids upwards until no finger holds one: with 0, 1 and 2 down and 1 lifted, the next
  // finger gets 1, not 3. The loop ends, as n fingers can block at most n ids.
  std::int32_t id = 0;
  while (std::any_of(m_fingers.begin(), m_fingers.end(), [id](const Finger& f) { return f.id == id; })) ++id;
  // Entries stand in order of arrival, not of id, which is why the search above scans the whole
  // table for each candidate.
  m_fingers.push_back({touchId, fingerId, id});
  return id;
}

std::optional<std::int32_t> SdlEventTranslator::FindFinger(std::int64_t touchId, std::int64_t fingerId) const {
  for (const Finger& finger : m_fingers) {
    // Both ids must match, since two touch devices may use the same finger id.
    if (finger.touchId == touchId && finger.fingerId == fingerId) return finger.id;
  }
  return std::nullopt;
}

// MapFinger never adds a pair twice, so this removes one entry at most, and none for an unknown
// finger.
void SdlEventTranslator::ReleaseFinger(std::int64_t touchId, std::int64_t fingerId) {
  std::erase_if(m_fingers, [&](const Finger& f) { return f.touchId == touchId && f.fingerId == fingerId; });
}

}  // namespace VornEngine
