#pragma once
// Keys, mouse, touches and named axes of the running engine, as they were when this frame began: every reader in a
// frame sees the same values. Each call goes to the running engine's InputSystem (InvalidOperationException when
// none runs). Positions are pixels from the lower left of the screen.

#include <string>
#include <string_view>

#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/input/KeyCode.h"
#include "platform/input/Touch.h"

namespace VornEngine {

class Input {
 public:
  // ---- Touches ----
  static int TouchCount();
  // In the order the touches began; outside 0..TouchCount()-1 ArgumentOutOfRangeException.
  static Touch GetTouch(int index);
  static bool TouchSupported();

  // ---- Mouse ----
  static bool MousePresent();
  // z is 0.
  static Vector3 MousePosition();
  // Wheel notches this frame; y > 0 is the wheel turned up (away from the user).
  static Vector2 MouseScrollDelta();
  // 0 left, 1 right, 2 middle; any other ArgumentOutOfRangeException.
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);

  // ---- Keys ----
  // Any key or mouse button held, or pressed this frame.
  static bool AnyKey();
  static bool AnyKeyDown();
  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);

  // ---- Named axes and buttons ----
  // "Horizontal" and "Vertical" (arrows or WASD, smoothed), "Mouse X", "Mouse Y" (pixels moved x 0.1) and
  // "Mouse ScrollWheel" (notches x 0.1, positive up). Another name ArgumentException naming it.
  static float GetAxis(std::string_view axisName);
  static float GetAxisRaw(std::string_view axisName);
  // "Submit" (Return, keypad Enter) and "Cancel" (Escape). Another name ArgumentException naming it.
  static bool GetButton(std::string_view buttonName);
  static bool GetButtonDown(std::string_view buttonName);
  static bool GetButtonUp(std::string_view buttonName);

  // ---- Text ----
  // UTF-8 typed this frame.
  static const std::string& InputString();
  // An input field turns text input on while it has the focus; typed text arrives only meanwhile.
  static bool TextInputActive();
  static void SetTextInputActive(bool active);
};

}  // namespace VornEngine
