/*
 * Turns queued events into one frame's input values. Push and PushText only store; TakeSnapshot
 * then runs BeginFrame, Apply for the events and EndFrame, in that order, and the getters read the
 * result. m_touches and m_tracks run in parallel: one index means the same touch in both, so
 * entries must be added, moved and dropped together. Events that would hide a press or a touch's
 * beginning are carried over to the next frame.
 */
#include "platform/input/InputState.h"

#include <optional>
#include <string>

#include "platform/engine/Exceptions.h"
#include "platform/engine/Mathf.h"

namespace VornEngine {

namespace {

// Starting capacities, not limits: the buffers grow past them when a frame is busier.
constexpr std::size_t INITIAL_EVENTS = 64;
constexpr std::size_t INITIAL_TOUCHES = 16;
constexpr std::size_t INITIAL_TEXT = 64;

// Exact: a move of a fraction of a pixel is still a move.
bool SamePoint(const Vector2& a, const Vector2& b) { return a.x == b.x && a.y == b.y; }

// A finished touch stays listed for the frame that shows this phase; the next BeginFrame drops it.
bool IsFinished(TouchPhase phase) { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }

void CheckButton(int button) {
  if (button < 0 || button > 2) {
    throw ArgumentOutOfRangeException("Mouse buttons are 0 (left), 1 (right) and 2 (middle); " +
                                          std::to_string(button) + " is none of them.",
                                      "button");
  }
}

// None and numbers beyond every key have no flag.
std::optional<std::size_t> KeySlot(KeyCode key, std::size_t slots) {
  int number = static_cast<int>(key);
  // With 512 slots, A (97) gives slot 97, while 0, -5 and 512 give none. Apply then ignores the
  // event and the getters answer false.
  if (number <= 0 || static_cast<std::size_t>(number) >= slots) return std::nullopt;
  return static_cast<std::size_t>(number);
}

}  // namespace

InputState::InputState() {
  m_pending.reserve(INITIAL_EVENTS);
  m_pendingText.reserve(INITIAL_TEXT);
  m_inputString.reserve(INITIAL_TEXT);
  m_touches.reserve(INITIAL_TOUCHES);
  m_tracks.reserve(INITIAL_TOUCHES);
}

// ---- Feeding ----

void InputState::Push(const InputEvent& event) { m_pending.push_back(event); }

// Text has its own buffer beside the event queue, so it keeps no order relative to key events and
// is never held back with the mouse's.
void InputState::PushText(std::string_view utf8) { m_pendingText.append(utf8); }

// ---- Frames ----

void InputState::TakeSnapshot(double time, float dt) {
  // Must come before the events are applied, since it records the positions from which EndFrame
  // measures movement.
  BeginFrame();
  // A press shows where it was made: the mouse's events after it wait for the next frame, or a press and the first
  // moves of its drag read in one frame would put the press where the drag had gone.
  std::size_t heldBack = 0;
  bool pressed = false;
  // Two quick clicks queued together (press, release, press, release) take three frames: the first
  // shows the press, the second the release and the next press, the third the last release.
  for (std::size_t i = 0; i < m_pending.size(); ++i) {
    const InputEvent& event = m_pending[i];
    const bool mouse = event.kind == InputEvent::Kind::MouseMoved ||
                       event.kind == InputEvent::Kind::MouseButtonPressed ||
                       event.kind == InputEvent::Kind::MouseButtonReleased;
    // Keys, scrolling and touches are still applied in this frame. The held events are packed at
    // the front in their order; heldBack stays below i, so no unread event is overwritten.
    if (pressed && mouse) {
      m_pending[heldBack++] = event;
      continue;
    }
    Apply(event, time);
    pressed = pressed || event.kind == InputEvent::Kind::MouseButtonPressed;
  }
  // Drops the applied events and leaves the held ones at the head of the queue, ahead of whatever
  // is pushed next.
  m_pending.resize(heldBack);
  // Swapping keeps both buffers' capacity, so typing never allocates once they have grown.
  m_inputString.swap(m_pendingText);
  m_pendingText.clear();
  EndFrame(dt);
}

void InputState::BeginFrame() {
  m_keys.BeginFrame();
  m_buttons.BeginFrame();
  // The position carries over from frame to frame, whereas scroll starts again from zero.
  m_mouseFramePosition = m_mousePosition;
  m_scroll = Vector2::zero;

  // Compacts both vectors in place, dropping listed records and finished touches. The survivors
  // keep their order, which GetTouch promises to its callers.
  std::size_t kept = 0;
  for (std::size_t i = 0; i < m_touches.size(); ++i) {
    if (m_tracks[i].exact || IsFinished(m_touches[i].phase)) continue;
    m_touches[kept] = m_touches[i];
    m_tracks[kept] = m_tracks[i];
    ++kept;
  }
  m_touches.resize(kept);
  m_tracks.resize(kept);

  // framePosition is taken before the held-back move is applied, so the delta includes that move.
  // A touch that began at (10, 10) and moved to (14, 10) in the same frame shows Began at (10,
  // 10), then Moved with a delta of (4, 0).
  for (std::size_t i = 0; i < kept; ++i) {
    Touch& touch = m_touches[i];
    TouchTrack& track = m_tracks[i];
    track.framePosition = touch.position;
    touch.phase = TouchPhase::Stationary;
    if (track.heldBackMove) touch.position = track.heldBackPosition;
    if (track.heldBackEnd) touch.phase = track.heldBackPhase;
    track.heldBackMove = false;
    track.heldBackEnd = false;
  }
}

void InputState::Apply(const InputEvent& event, double time) {
  using Kind = InputEvent::Kind;
  switch (event.kind) {
    case Kind::KeyPressed:
    case Kind::KeyReleased: {
      std::optional<std::size_t> slot = KeySlot(event.key, KEY_SLOTS);
      if (!slot) return;
      if (event.kind == Kind::KeyPressed) {
        m_keys.Press(*slot);
      } else {
        m_keys.Release(*slot);
      }
      return;
    }
    case Kind::MouseMoved:
      if (event.position) m_mousePosition = *event.position;
      return;
    case Kind::MouseButtonPressed:
    case Kind::MouseButtonReleased:
      if (event.position) m_mousePosition = *event.position;
      // The position has already been taken by now, so an event with an unknown button still moves
      // the mouse. Such a button is ignored here, while the getters throw for it.
      if (event.button < 0 || event.button >= static_cast<int>(BUTTONS)) return;
      if (event.kind == Kind::MouseButtonPressed) {
        m_buttons.Press(static_cast<std::size_t>(event.button));
      } else {
        m_buttons.Release(static_cast<std::size_t>(event.button));
      }
      return;
    case Kind::MouseScrolled:
      // Summed, because several wheel events may fall into one frame: 1, 1 and -1 leave 1.
      m_scroll += event.scroll;
      return;
    case Kind::TouchBegan:
      BeginTouch(event, time);
      return;
    case Kind::TouchMoved:
      MoveTouch(event);
      return;
    case Kind::TouchEnded:
      EndTouch(event.fingerId, event.position, event.pressure, TouchPhase::Ended, time);
      return;
    case Kind::TouchCanceled:
      EndTouch(event.fingerId, event.position, event.pressure, TouchPhase::Canceled, time);
      return;
    case Kind::TouchListed: {
      TouchTrack track;
      // Not live, so neither a later event with the same finger id nor a focus loss touches the
      // record; exact keeps EndFrame from changing its phase or delta.
      track.live = false;
      track.exact = true;
      m_touches.push_back(event.record);
      m_tracks.push_back(track);
      return;
    }
    case Kind::FocusLost:
      m_keys.ReleaseAll();
      m_buttons.ReleaseAll();
      // FinishTouch only marks entries and removes none, so the indexes stay valid during the
      // loop.
      for (std::size_t i = 0; i < m_touches.size(); ++i) {
        if (m_tracks[i].live) FinishTouch(i, TouchPhase::Canceled, time);
      }
      return;
  }
}

// ---- Touches ----

void InputState::BeginTouch(const InputEvent& event, double time) {
  Vector2 position = event.position.value_or(Vector2::zero);
  if (LiveTouch(event.fingerId) >= 0) {
    // A second beginning of a finger still down: the device lost its lift, so it is the same touch moving.
    InputEvent move = event;
    move.kind = InputEvent::Kind::TouchMoved;
    MoveTouch(move);
    return;
  }
  int tapCount = event.tapCount;
  if (tapCount <= 0) {
    // Times are those of the snapshots, not of the single events. If the last tap began at (100,
    // 100) and ended at 1.00, a touch at (106, 108) at 1.25 is 10 pixels and 0.25 seconds away and
    // gets one tap more.
    bool repeats = m_hasPreviousTap && time - m_previousTapEnd <= TAP_INTERVAL &&
                   Vector2::Distance(position, m_previousTapStart) <= TAP_DISTANCE;
    tapCount = repeats ? m_previousTapCount + 1 : 1;
  }
  Touch touch;
  touch.fingerId = event.fingerId;
  touch.position = position;
  touch.phase = TouchPhase::Began;
  touch.type = event.touchType;
  touch.pressure = event.pressure.value_or(1.0f);
  touch.tapCount = tapCount;
  TouchTrack track;
  track.startPosition = position;
  track.framePosition = position;
  m_touches.push_back(touch);
  m_tracks.push_back(track);
}

void InputState::MoveTouch(const InputEvent& event) {
  int index = LiveTouch(event.fingerId);
  if (index < 0) return;
  Touch& touch = m_touches[static_cast<std::size_t>(index)];
  TouchTrack& track = m_tracks[static_cast<std::size_t>(index)];
  if (event.pressure) touch.pressure = *event.pressure;
  if (!event.position) return;
  // Only the latest position is kept, so several moves within the beginning frame become one move
  // in the next.
  if (touch.phase == TouchPhase::Began) {
    track.heldBackMove = true;
    track.heldBackPosition = *event.position;
  } else {
    touch.position = *event.position;
  }
}

void InputState::EndTouch(std::int32_t fingerId, const std::optional<Vector2>& position,
                          const std::optional<float>& pressure, TouchPhase phase, double time) {
  int index = LiveTouch(fingerId);
  if (index < 0) return;
  // The last position must go in before FinishTouch, which clears live; after that MoveTouch would
  // no longer find the finger.
  if (position || pressure) {
    InputEvent move;
    move.kind = InputEvent::Kind::TouchMoved;
    move.fingerId = fingerId;
    move.position = position;
    move.pressure = pressure;
    MoveTouch(move);
  }
  FinishTouch(static_cast<std::size_t>(index), phase, time);
}

void InputState::FinishTouch(std::size_t index, TouchPhase phase, double time) {
  Touch& touch = m_touches[index];
  TouchTrack& track = m_tracks[index];
  // Frees the finger id at once, even if the end is shown a frame later: a new beginning with that
  // id in the same snapshot becomes a separate touch.
  track.live = false;
  if (touch.phase == TouchPhase::Began) {
    track.heldBackEnd = true;
    track.heldBackPhase = phase;
  } else {
    touch.phase = phase;
  }
  // A cancelled touch was no tap: the next one starts counting afresh.
  m_hasPreviousTap = phase == TouchPhase::Ended;
  m_previousTapEnd = time;
  m_previousTapStart = track.startPosition;
  m_previousTapCount = touch.tapCount;
}

// Finished and listed entries are skipped, so an id that occurs twice in the list still leads to
// the touch that is down. Gives -1 when there is none.
int InputState::LiveTouch(std::int32_t fingerId) const {
  for (std::size_t i = 0; i < m_touches.size(); ++i) {
    if (m_tracks[i].live && m_touches[i].fingerId == fingerId) return static_cast<int>(i);
  }
  return -1;
}

const Touch& InputState::GetTouch(int index) const {
  if (index < 0 || index >= TouchCount()) {
    throw ArgumentOutOfRangeException("There is no touch " + std::to_string(index) + "; this frame lists " +
                                          std::to_string(TouchCount()) + ".",
                                      "index");
  }
  // Refers into the list itself, so it holds only until the next snapshot.
  return m_touches[static_cast<std::size_t>(index)];
}

void InputState::EndFrame(float dt) {
  for (std::size_t i = 0; i < m_touches.size(); ++i) {
    Touch& touch = m_touches[i];
    if (m_tracks[i].exact) continue;
    if (touch.phase == TouchPhase::Began) {
      touch.deltaPosition = Vector2::zero;
      continue;
    }
    // Compares net movement: a touch that moves away and returns within one frame stays
    // Stationary. Ended and Canceled keep their phase but still get a delta below.
    if (touch.phase == TouchPhase::Stationary && !SamePoint(touch.position, m_tracks[i].framePosition)) {
      touch.phase = TouchPhase::Moved;
    }
    touch.deltaPosition = touch.position - m_tracks[i].framePosition;
  }
  m_mouseDelta = m_mousePosition - m_mouseFramePosition;

  // Towards the keys' value at a steady speed; a reversal starts from rest rather than crossing through zero.
  auto smooth = [dt](float value, float raw) {
    // With value -0.6, raw 1 and dt 0.02, the value drops to 0 and then rises to 0.06. From rest
    // to a full 1 takes a third of a second.
    if (raw != 0.0f && value != 0.0f && (raw > 0.0f) != (value > 0.0f)) value = 0.0f;
    return Mathf::MoveTowards(value, raw, KEY_AXIS_SPEED * dt);
  };
  // Runs after the events, because RawAxis reads the keys held now. The smoothed values advance
  // here alone, so reading an axis twice in a frame gives the same number.
  m_horizontal = smooth(m_horizontal, RawAxis(Axis::Horizontal));
  m_vertical = smooth(m_vertical, RawAxis(Axis::Vertical));
}

// ---- Keys and buttons ----

bool InputState::GetKey(KeyCode key) const {
  std::optional<std::size_t> slot = KeySlot(key, KEY_SLOTS);
  return slot && m_keys.Held(*slot);
}

bool InputState::GetKeyDown(KeyCode key) const {
  std::optional<std::size_t> slot = KeySlot(key, KEY_SLOTS);
  return slot && m_keys.Down(*slot);
}

bool InputState::GetKeyUp(KeyCode key) const {
  std::optional<std::size_t> slot = KeySlot(key, KEY_SLOTS);
  return slot && m_keys.Up(*slot);
}

bool InputState::GetMouseButton(int button) const {
  CheckButton(button);
  return m_buttons.Held(static_cast<std::size_t>(button));
}

bool InputState::GetMouseButtonDown(int button) const {
  CheckButton(button);
  return m_buttons.Down(static_cast<std::size_t>(button));
}

bool InputState::GetMouseButtonUp(int button) const {
  CheckButton(button);
  return m_buttons.Up(static_cast<std::size_t>(button));
}

// ---- Named axes and buttons ----

InputState::Axis InputState::AxisNamed(std::string_view name) {
  // Names must match exactly, including case and spaces: "mouse x" throws.
  if (name == "Horizontal") return Axis::Horizontal;
  if (name == "Vertical") return Axis::Vertical;
  if (name == "Mouse X") return Axis::MouseX;
  if (name == "Mouse Y") return Axis::MouseY;
  if (name == "Mouse ScrollWheel") return Axis::MouseScrollWheel;
  throw ArgumentException("Input axis '" + std::string(name) + "' is not set up.", "axisName");
}

InputState::Button InputState::ButtonNamed(std::string_view name) {
  if (name == "Submit") return Button::Submit;
  if (name == "Cancel") return Button::Cancel;
  throw ArgumentException("Input button '" + std::string(name) + "' is not set up.", "buttonName");
}

float InputState::KeyAxis(KeyCode negative, KeyCode altNegative, KeyCode positive, KeyCode altPositive) const {
  float value = 0.0f;
  // Either key of a side counts once, so D with the right arrow gives 1, and A with D cancels to
  // 0.
  if (GetKey(positive) || GetKey(altPositive)) value += 1.0f;
  if (GetKey(negative) || GetKey(altNegative)) value -= 1.0f;
  return value;
}

float InputState::RawAxis(Axis axis) const {
  switch (axis) {
    case Axis::Horizontal: return KeyAxis(KeyCode::LeftArrow, KeyCode::A, KeyCode::RightArrow, KeyCode::D);
    case Axis::Vertical: return KeyAxis(KeyCode::DownArrow, KeyCode::S, KeyCode::UpArrow, KeyCode::W);
    // Not limited to -1..1: a move of 25 pixels gives 2.5.
    case Axis::MouseX: return m_mouseDelta.x * MOUSE_AXIS_SCALE;
    case Axis::MouseY: return m_mouseDelta.y * MOUSE_AXIS_SCALE;
    case Axis::MouseScrollWheel: return m_scroll.y * MOUSE_AXIS_SCALE;
  }
  return 0.0f;
}

float InputState::GetAxis(std::string_view name) const {
  Axis axis = AxisNamed(name);
  if (axis == Axis::Horizontal) return m_horizontal;
  if (axis == Axis::Vertical) return m_vertical;
  // The mouse axes are not smoothed, so GetAxis and GetAxisRaw agree on them.
  return RawAxis(axis);
}

float InputState::GetAxisRaw(std::string_view name) const { return RawAxis(AxisNamed(name)); }

// The check decides between held, pressed and released. One matching key is enough, so pressing
// keypad Enter while Return is held still counts as Submit going down.
template <class Check>
bool InputState::ButtonKeys(Button button, Check check) const {
  if (button == Button::Submit) return check(KeyCode::Return) || check(KeyCode::KeypadEnter);
  return check(KeyCode::Escape);
}

bool InputState::GetButton(std::string_view name) const {
  return ButtonKeys(ButtonNamed(name), [this](KeyCode key) { return GetKey(key); });
}

bool InputState::GetButtonDown(std::string_view name) const {
  return ButtonKeys(ButtonNamed(name), [this](KeyCode key) { return GetKeyDown(key); });
}

bool InputState::GetButtonUp(std::string_view name) const {
  return ButtonKeys(ButtonNamed(name), [this](KeyCode key) { return GetKeyUp(key); });
}

}  // namespace VornEngine
