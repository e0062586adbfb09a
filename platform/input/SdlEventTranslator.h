#pragma once
// Turns SDL's key, mouse, touch and text events into input events. Positions become drawable pixels from the lower
// left (SDL reports window units from the top left, and a high-density window has more pixels than units). SDL's
// 64-bit finger ids become small ids, the lowest free from 0, for as long as the finger is down.
//
// SDL's headers stay out of this one, as the window's do; the window and device queries are seams, so tests can
// translate pushed events without a display.

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/input/KeyCode.h"
#include "platform/input/TouchType.h"

union SDL_Event;

namespace VornEngine {

class InputState;
struct Vector2;

class SdlEventTranslator {
 public:
  struct WindowSize {
    int width = 0;  // window units, as SDL reports mouse positions in
    int height = 0;
    int pixelWidth = 0;  // what is drawn
    int pixelHeight = 0;
  };
  // The size of the window with this SDL id; all zero when it is unknown.
  using WindowSizer = std::function<WindowSize(std::uint32_t windowId)>;
  // The kind of the SDL touch device with this id.
  using DeviceKind = std::function<TouchType(std::int64_t touchId)>;

  // ---- Construction ----
  // Asks SDL: the window of the event, else the one with the focus; a direct touch screen is Direct, any other
  // device Indirect (SDL knows no stylus).
  SdlEventTranslator();
  SdlEventTranslator(WindowSizer windowSizer, DeviceKind deviceKind);

  // ---- Translating ----
  // Pushes what the event means for input; every other event is ignored. SDL's mouse events made up from touches
  // and touches made up from the mouse are ignored too, in case its hints were not honoured.
  void Translate(const SDL_Event& event, InputState& into);
  // The key of an SDL key code; none for a key we do not number.
  static std::optional<KeyCode> KeyFor(std::int32_t sdlKeyCode);

 private:
  struct Finger {
    std::int64_t touchId;
    std::int64_t fingerId;
    std::int32_t id;
  };

  std::optional<Vector2> MousePoint(std::uint32_t windowId, int x, int y) const;
  std::optional<Vector2> TouchPoint(std::uint32_t windowId, float x, float y) const;
  void TranslateTouch(const SDL_Event& event, InputState& into);
  std::int32_t MapFinger(std::int64_t touchId, std::int64_t fingerId);
  std::optional<std::int32_t> FindFinger(std::int64_t touchId, std::int64_t fingerId) const;
  void ReleaseFinger(std::int64_t touchId, std::int64_t fingerId);

  WindowSizer m_windowSizer;
  DeviceKind m_deviceKind;
  std::vector<Finger> m_fingers;
};

}  // namespace VornEngine
