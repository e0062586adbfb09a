#pragma once
// The input values of one frame, made from the events pushed since the frame before. Every reader in a frame sees
// the same values: they change only in TakeSnapshot, which the engine runs once a frame before any per-frame step.
// Taking a snapshot allocates nothing once the buffers have grown to the busiest frame seen.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Vector2.h"
#include "platform/input/InputEvent.h"
#include "platform/input/KeyCode.h"
#include "platform/input/PressTracker.h"
#include "platform/input/Touch.h"

namespace VornEngine {

class InputState {
 public:
  // ---- Tap rule ----
  // A touch beginning this soon after the previous touch ended, this near to where that one began, counts one
  // tap more than it.
  static constexpr double TAP_INTERVAL = 0.3;  // seconds
  static constexpr float TAP_DISTANCE = 10.0f;  // pixels
  // ---- Axes ----
  static constexpr float MOUSE_AXIS_SCALE = 0.1f;   // axis units per pixel, and per wheel notch
  static constexpr float KEY_AXIS_SPEED = 3.0f;     // units per second towards the keys' value

  InputState();

  // ---- Feeding (the back ends) ----
  void Push(const InputEvent& event);
  // UTF-8 typed since the last snapshot.
  void PushText(std::string_view utf8);

  // ---- Frames ----
  // Makes this frame's values from what was pushed. time: game seconds of the frame; dt: its length.
  void TakeSnapshot(double time, float dt);

  // ---- Keys and buttons ----
  // A number no key has reads as not held.
  bool GetKey(KeyCode key) const;
  bool GetKeyDown(KeyCode key) const;
  bool GetKeyUp(KeyCode key) const;
  // 0 left, 1 right, 2 middle; any other ArgumentOutOfRangeException.
  bool GetMouseButton(int button) const;
  bool GetMouseButtonDown(int button) const;
  bool GetMouseButtonUp(int button) const;
  // Keys and mouse buttons alike.
  bool AnyKey() const { return m_keys.AnyHeld() || m_buttons.AnyHeld(); }
  bool AnyKeyDown() const { return m_keys.AnyDown() || m_buttons.AnyDown(); }

  // ---- Mouse ----
  Vector2 MousePosition() const { return m_mousePosition; }
  Vector2 MouseDelta() const { return m_mouseDelta; }
  Vector2 MouseScrollDelta() const { return m_scroll; }

  // ---- Touches ----
  int TouchCount() const { return static_cast<int>(m_touches.size()); }
  // In the order the touches began; outside 0..TouchCount()-1 ArgumentOutOfRangeException.
  const Touch& GetTouch(int index) const;

  // ---- Named axes and buttons ----
  // "Horizontal", "Vertical" (smoothed), "Mouse X", "Mouse Y", "Mouse ScrollWheel"; another name
  // ArgumentException naming it.
  float GetAxis(std::string_view name) const;
  float GetAxisRaw(std::string_view name) const;
  // "Submit" (Return, keypad Enter) and "Cancel" (Escape); another name ArgumentException naming it.
  bool GetButton(std::string_view name) const;
  bool GetButtonDown(std::string_view name) const;
  bool GetButtonUp(std::string_view name) const;

  // ---- Text ----
  const std::string& InputString() const { return m_inputString; }

 private:
  struct TouchTrack {
    Vector2 startPosition;
    Vector2 framePosition;  // where it was when the frame began
    // A touch shows its beginning for a whole frame: what happens to it later in that frame waits for the next.
    bool heldBackMove = false;
    Vector2 heldBackPosition;
    bool heldBackEnd = false;
    TouchPhase heldBackPhase = TouchPhase::Ended;
    bool live = true;    // not yet ended or cancelled
    bool exact = false;  // a listed record, shown for one frame only
  };
  enum class Axis { Horizontal, Vertical, MouseX, MouseY, MouseScrollWheel };
  enum class Button { Submit, Cancel };
  template <class Check>
  bool ButtonKeys(Button button, Check check) const;

  void BeginFrame();
  void Apply(const InputEvent& event, double time);
  void BeginTouch(const InputEvent& event, double time);
  void MoveTouch(const InputEvent& event);
  void EndTouch(std::int32_t fingerId, const std::optional<Vector2>& position, const std::optional<float>& pressure,
                TouchPhase phase, double time);
  void FinishTouch(std::size_t index, TouchPhase phase, double time);
  int LiveTouch(std::int32_t fingerId) const;
  void EndFrame(float dt);
  float KeyAxis(KeyCode negative, KeyCode altNegative, KeyCode positive, KeyCode altPositive) const;
  static Axis AxisNamed(std::string_view name);
  static Button ButtonNamed(std::string_view name);
  float RawAxis(Axis axis) const;

  // Every key number below this has a flag; KeyCode's numbers stay below it.
  static constexpr std::size_t KEY_SLOTS = 512;
  static_assert(static_cast<std::size_t>(KeyCode::AltGr) < KEY_SLOTS, "AltGr, the highest key, needs a flag");
  static constexpr std::size_t BUTTONS = 3;

  std::vector<InputEvent> m_pending;
  std::string m_pendingText;

  PressTracker<KEY_SLOTS> m_keys;
  PressTracker<BUTTONS> m_buttons;
  Vector2 m_mousePosition;
  Vector2 m_mouseFramePosition;
  Vector2 m_mouseDelta;
  Vector2 m_scroll;
  std::vector<Touch> m_touches;
  std::vector<TouchTrack> m_tracks;  // beside m_touches, so GetTouch hands out a Touch as it is stored
  bool m_hasPreviousTap = false;
  double m_previousTapEnd = 0.0;
  Vector2 m_previousTapStart;
  int m_previousTapCount = 0;
  float m_horizontal = 0.0f;
  float m_vertical = 0.0f;
  std::string m_inputString;
};

}  // namespace VornEngine
