/*
 * Forwards each key, axis, pointer and touch query to Tapwell and keeps no state of its own, so
 * the answers follow Tapwell's current values. Only the axis names and the pointer position rule
 * are decided here.
 */
#include "core/InputLow.h"

#include "core/Tapwell.h"

namespace Arbelt::QvCommon {

bool InputLow::IsAnyKeyDown() const { return Tapwell::anyKeyDown; }
bool InputLow::IsAnyKey() const { return Tapwell::anyKey; }

float InputLow::GetAxis(InputAxis axis) const {
  switch (axis) {
    case InputAxis::X:
      return Tapwell::GetAxis("Mouse X");
    case InputAxis::Y:
      return Tapwell::GetAxis("Mouse Y");
    case InputAxis::Z:
      return Tapwell::GetAxis("Mouse ScrollWheel");
    case InputAxis::Horizontal:
      return Tapwell::GetAxis("Horizontal");
    case InputAxis::Vertical:
      return Tapwell::GetAxis("Vertical");
  }
  // Reached only by a number cast to the enum, since every enumerator returns above.
  return 0.0f;
}

bool InputLow::GetKeyDown(VornEngine::KeyCode key) const { return Tapwell::GetKeyDown(key); }
bool InputLow::GetKeyUp(VornEngine::KeyCode key) const { return Tapwell::GetKeyUp(key); }
bool InputLow::GetKey(VornEngine::KeyCode key) const { return Tapwell::GetKey(key); }

bool InputLow::GetPointerDown(int button) const { return Tapwell::GetMouseButtonDown(button); }
bool InputLow::GetPointerUp(int button) const { return Tapwell::GetMouseButtonUp(button); }
bool InputLow::GetPointer(int button) const { return Tapwell::GetMouseButton(button); }

VornEngine::Vector3 InputLow::GetPointerXY(int pointer) const { return PointerXY(pointer); }

// With three touches, index 0 gives mousePosition, 1 and 2 give that touch's position with z set
// to 0, and 3 or -1 gives zero.
VornEngine::Vector3 InputLow::PointerXY(int pointer) {
  if (pointer == 0) return Tapwell::mousePosition;
  if (pointer > 0 && pointer < Tapwell::touchCount) {
    const VornEngine::Vector2 position = Tapwell::GetTouch(pointer).position;
    return {position.x, position.y, 0.0f};
  }
  return VornEngine::Vector3::zero;
}

bool InputLow::IsTouchSupported() const { return Tapwell::touchSupported; }
int InputLow::TouchCount() const { return Tapwell::touchCount; }
// No range check here, unlike in PointerXY: the index reaches Tapwell as given.
VornEngine::Touch InputLow::GetTouch(int index) const { return Tapwell::GetTouch(index); }

}  // namespace Arbelt::QvCommon
