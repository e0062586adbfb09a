/*
 * Answers static input queries by forwarding each call to the running engine's InputSystem, and
 * keeps no state of its own. Values that belong to a frame are read through State(), while device
 * facts and the text-input switch go to the InputSystem itself. Indexes, buttons and names are
 * checked in InputState, whose exceptions pass through unchanged.
 */
#include "platform/input/Input.h"

#include "platform/input/InputSystem.h"

namespace VornEngine {

namespace {

// Looked up anew on each call, because Current() installs a fresh system when another engine runs
// and a kept reference would then dangle.
const InputState& State() { return InputSystem::Current().State(); }

}  // namespace

// ---- Touches ----

int Input::TouchCount() { return State().TouchCount(); }
// Returns a copy, so a caller may keep it after the next snapshot rewrites the touch list.
Touch Input::GetTouch(int index) { return State().GetTouch(index); }
bool Input::TouchSupported() { return InputSystem::Current().TouchSupported(); }

// ---- Mouse ----

bool Input::MousePresent() { return InputSystem::Current().MousePresent(); }
Vector3 Input::MousePosition() { return static_cast<Vector3>(State().MousePosition()); }
Vector2 Input::MouseScrollDelta() { return State().MouseScrollDelta(); }
bool Input::GetMouseButton(int button) { return State().GetMouseButton(button); }
bool Input::GetMouseButtonDown(int button) { return State().GetMouseButtonDown(button); }
bool Input::GetMouseButtonUp(int button) { return State().GetMouseButtonUp(button); }

// ---- Keys ----

bool Input::AnyKey() { return State().AnyKey(); }
bool Input::AnyKeyDown() { return State().AnyKeyDown(); }
bool Input::GetKey(KeyCode key) { return State().GetKey(key); }
bool Input::GetKeyDown(KeyCode key) { return State().GetKeyDown(key); }
bool Input::GetKeyUp(KeyCode key) { return State().GetKeyUp(key); }

// ---- Named axes and buttons ----

float Input::GetAxis(std::string_view axisName) { return State().GetAxis(axisName); }
float Input::GetAxisRaw(std::string_view axisName) { return State().GetAxisRaw(axisName); }
bool Input::GetButton(std::string_view buttonName) { return State().GetButton(buttonName); }
bool Input::GetButtonDown(std::string_view buttonName) { return State().GetButtonDown(buttonName); }
bool Input::GetButtonUp(std::string_view buttonName) { return State().GetButtonUp(buttonName); }

// ---- Text ----

const std::string& Input::InputString() { return State().InputString(); }
bool Input::TextInputActive() { return InputSystem::Current().TextInputActive(); }
// Takes effect at once rather than at the next snapshot.
void Input::SetTextInputActive(bool active) { InputSystem::Current().SetTextInputActive(active); }

}  // namespace VornEngine
