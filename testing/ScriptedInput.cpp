/*
 * Turns scripted calls into input events pushed to the state of the current InputSystem; the two
 * device calls set an override on the system itself instead. The class has no fields, so two
 * ScriptedInput objects feed the same input. What a frame shows is decided by the input state, not
 * here.
 */
#include "testing/ScriptedInput.h"

#include <string>

#include "platform/engine/Exceptions.h"
#include "platform/input/InputEvent.h"
#include "platform/input/InputSystem.h"

namespace Tavrin::Testing {

using VornEngine::InputEvent;
using VornEngine::InputSystem;
using Kind = VornEngine::InputEvent::Kind;

namespace {

// The system is looked up on each push, so an event goes to whichever one is current at that
// moment.
void Push(const InputEvent& event) { InputSystem::Current().State().Push(event); }

// The back ends never send another button, so a script naming one has a mistake in it.
int CheckedButton(int button) {
  // 0, 1 and 2 pass; -1 and 3 throw.
  if (button < 0 || button > 2) {
    throw VornEngine::ArgumentOutOfRangeException("There is no mouse button " + std::to_string(button) + ".",
                                                  "button");
  }
  // Handing the number back lets the check sit inside the event's initializer, so a bad button
  // throws before anything is pushed.
  return button;
}

}  // namespace

// ---- Touches ----

void ScriptedInput::BeginTouch(std::int32_t fingerId, VornEngine::Vector2 position, VornEngine::TouchType type,
                               float pressure, int tapCount) {
  Push({.kind = Kind::TouchBegan,
        .fingerId = fingerId,
        .position = position,
        .pressure = pressure,
        .touchType = type,
        .tapCount = tapCount});
}

void ScriptedInput::MoveTouch(std::int32_t fingerId, VornEngine::Vector2 position) {
  // Pressure is not set here and stays at the event's own default; the overload below sends one.
  Push({.kind = Kind::TouchMoved, .fingerId = fingerId, .position = position});
}

void ScriptedInput::MoveTouch(std::int32_t fingerId, VornEngine::Vector2 position, float pressure) {
  Push({.kind = Kind::TouchMoved, .fingerId = fingerId, .position = position, .pressure = pressure});
}

void ScriptedInput::EndTouch(std::int32_t fingerId) { Push({.kind = Kind::TouchEnded, .fingerId = fingerId}); }

void ScriptedInput::CancelTouch(std::int32_t fingerId) { Push({.kind = Kind::TouchCanceled, .fingerId = fingerId}); }

// The touch travels whole in the record, so its finger and position are not repeated in the
// event's own fields.
void ScriptedInput::ListTouch(const VornEngine::Touch& touch) { Push({.kind = Kind::TouchListed, .record = touch}); }

// ---- Keys and text ----

void ScriptedInput::PressKey(VornEngine::KeyCode key) { Push({.kind = Kind::KeyPressed, .key = key}); }

void ScriptedInput::ReleaseKey(VornEngine::KeyCode key) { Push({.kind = Kind::KeyReleased, .key = key}); }

void ScriptedInput::TapKey(VornEngine::KeyCode key) {
  // The press has to go first: pushed the other way round, the last event would leave the key
  // down.
  PressKey(key);
  ReleaseKey(key);
}

// Text has its own entry into the state, and no key event is pushed here; a test that needs both
// calls TapKey as well.
void ScriptedInput::Type(std::string_view utf8) { InputSystem::Current().State().PushText(utf8); }

// ---- Mouse ----

void ScriptedInput::MoveMouse(VornEngine::Vector2 position) { Push({.kind = Kind::MouseMoved, .position = position}); }

void ScriptedInput::PressMouseButton(int button) { Push({.kind = Kind::MouseButtonPressed, .button = CheckedButton(button)}); }

void ScriptedInput::ReleaseMouseButton(int button) { Push({.kind = Kind::MouseButtonReleased, .button = CheckedButton(button)}); }

void ScriptedInput::Scroll(VornEngine::Vector2 notches) { Push({.kind = Kind::MouseScrolled, .scroll = notches}); }

// ---- Devices ----

void ScriptedInput::SetTouchSupported(bool supported) { InputSystem::Current().SetTouchSupportedOverride(supported); }

// Like touch support, this is set on the system at once and does not wait among the pushed events.
void ScriptedInput::SetMousePresent(bool present) { InputSystem::Current().SetMousePresentOverride(present); }

}  // namespace Tavrin::Testing
