#pragma once
// One touch as listed in a frame.

#include <cstdint>

#include "platform/engine/Vector2.h"
#include "platform/input/TouchPhase.h"
#include "platform/input/TouchType.h"

namespace VornEngine {

struct Touch {
  // Any int32, the smallest included: an id is only a key, never an index or a marker.
  std::int32_t fingerId = 0;
  Vector2 position;       // pixels from the lower left
  Vector2 deltaPosition;  // since the previous frame; zero in the frame it began
  TouchPhase phase = TouchPhase::Began;
  TouchType type = TouchType::Direct;
  float pressure = 1.0f;  // as the device reports it, never clamped (a stylus goes above 1)
  int tapCount = 1;
};

}  // namespace VornEngine
