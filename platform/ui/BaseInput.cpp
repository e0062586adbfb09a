/*
 * Forwards each query to the engine's static Input and keeps no state of its own, so a derived
 * class can replace single queries and leave the rest reading the engine.
 */
#include "platform/ui/BaseInput.h"

#include "platform/input/Input.h"

namespace VornEngine::UI {

bool BaseInput::MousePresent() const { return Input::MousePresent(); }
bool BaseInput::GetMouseButtonDown(int button) const { return Input::GetMouseButtonDown(button); }
bool BaseInput::GetMouseButtonUp(int button) const { return Input::GetMouseButtonUp(button); }
bool BaseInput::GetMouseButton(int button) const { return Input::GetMouseButton(button); }
// Input reports a Vector3; only x and y are kept, z is dropped.
Vector2 BaseInput::MousePosition() const {
  const Vector3 position = Input::MousePosition();
  return {position.x, position.y};
}
Vector2 BaseInput::MouseScrollDelta() const { return Input::MouseScrollDelta(); }
bool BaseInput::TouchSupported() const { return Input::TouchSupported(); }
int BaseInput::TouchCount() const { return Input::TouchCount(); }
Touch BaseInput::GetTouch(int index) const { return Input::GetTouch(index); }
// Axis and button names are passed on unchanged, so they have to be names that Input knows.
float BaseInput::GetAxisRaw(std::string_view axisName) const { return Input::GetAxisRaw(axisName); }
bool BaseInput::GetButtonDown(std::string_view buttonName) const { return Input::GetButtonDown(buttonName); }

}  // namespace VornEngine::UI
