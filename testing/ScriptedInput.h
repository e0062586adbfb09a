#pragma once
// Input a test scripts for the next Tick: touches, keys, typed text, the mouse and the devices present. It feeds the
// running engine's input through the same events the SDL back end sends, so the frame rules are the app's: a press
// and a release queued for one frame show the press in it and the release in the next.

#include <cstdint>
#include <string_view>

#include "platform/engine/Vector2.h"
#include "platform/input/KeyCode.h"
#include "platform/input/Touch.h"

namespace Tavrin::Testing {

class ScriptedInput {
 public:
  // ---- Touches ----
  // Phase, delta and tap count follow from the calls; tapCount above 0 is used instead of the tap rule.
  void BeginTouch(std::int32_t fingerId, VornEngine::Vector2 position,
                  VornEngine::TouchType type = VornEngine::TouchType::Direct, float pressure = 1.0f,
                  int tapCount = 0);
  void MoveTouch(std::int32_t fingerId, VornEngine::Vector2 position);
  void MoveTouch(std::int32_t fingerId, VornEngine::Vector2 position, float pressure);
  // Where the touch last was.
  void EndTouch(std::int32_t fingerId);
  void CancelTouch(std::int32_t fingerId);
  // Listed exactly as given, in the next frame only.
  void ListTouch(const VornEngine::Touch& touch);

  // ---- Keys and text ----
  void PressKey(VornEngine::KeyCode key);
  void ReleaseKey(VornEngine::KeyCode key);
  // Pressed and released within the next frame.
  void TapKey(VornEngine::KeyCode key);
  void Type(std::string_view utf8);

  // ---- Mouse ----
  void MoveMouse(VornEngine::Vector2 position);
  // 0 left, 1 right, 2 middle.
  void PressMouseButton(int button);
  void ReleaseMouseButton(int button);
  // Notches; y > 0 is the wheel turned up.
  void Scroll(VornEngine::Vector2 notches);

  // ---- Devices ----
  void SetTouchSupported(bool supported);
  void SetMousePresent(bool present);
};

}  // namespace Tavrin::Testing
