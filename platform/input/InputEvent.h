#pragma once
// One happening at a keyboard, mouse or touch screen, in the engine's terms: the SDL back end and the scripted
// injector both describe what they saw with these, so tests drive exactly the path the app runs.

#include <cstdint>
#include <optional>

#include "platform/engine/Vector2.h"
#include "platform/input/KeyCode.h"
#include "platform/input/Touch.h"

namespace VornEngine {

struct InputEvent {
  enum class Kind : std::uint8_t {
    KeyPressed,         // key
    KeyReleased,        // key
    MouseMoved,         // position
    MouseButtonPressed,   // button, and position when known
    MouseButtonReleased,  // button, and position when known
    MouseScrolled,      // scroll, in notches (y > 0 wheel up)
    TouchBegan,         // fingerId, position, touchType, pressure, tapCount (0 = by the tap rule)
    TouchMoved,         // fingerId, position, and pressure when known
    TouchEnded,         // fingerId, and position and pressure when known
    TouchCanceled,      // fingerId, and position when known
    TouchListed,        // record, listed exactly as it is for one frame
    FocusLost,          // releases every key and button and cancels every touch
  };

  Kind kind = Kind::KeyPressed;
  KeyCode key = KeyCode::None;
  int button = 0;  // 0 left, 1 right, 2 middle
  std::int32_t fingerId = 0;
  std::optional<Vector2> position;  // pixels from the lower left
  std::optional<float> pressure;
  Vector2 scroll;
  TouchType touchType = TouchType::Direct;
  int tapCount = 0;
  Touch record;
};

}  // namespace VornEngine
