/*
 * Turns the distance between the current pointer position and a stored one into axis values.
 * GetAxis only reads the stored position, so repeated queries within a frame agree until the late
 * step replaces it.
 */
#include "core/InputLowForRDP.h"

#include "core/IInput.h"
#include "core/IOC.h"
#include "core/Tapwell.h"
#include "platform/engine/Debug.h"

namespace Arbelt::QvCommon {

float InputLowForRDP::GetAxis(InputAxis axis) const {
  switch (axis) {
    case InputAxis::X:
      // A move from 100 to 120 gives 20 x 0.1 = 2.
      return (Tapwell::mousePosition.x - m_prevMousePosition.x) * 0.1f;
    case InputAxis::Y:
      return (Tapwell::mousePosition.y - m_prevMousePosition.y) * 0.1f;
    default:
      return InputLow::GetAxis(axis);
  }
}

void InputLowForRDP::OnCreate() { IOC::Register<IInput>(static_cast<IInput*>(this)); }

void InputLowForRDP::OnDestroy() { IOC::Unregister<IInput>(static_cast<const IInput*>(this)); }

void InputLowForRDP::OnFirstFrame() { StorePosition(); }

// Stored late so that code updating earlier in the frame still finds the previous position;
// storing sooner would bring its X and Y to 0.
void InputLowForRDP::OnLateUpdate() { StorePosition(); }

// Logged only when the pointer moved: an unchanged position every frame would flood the log.
void InputLowForRDP::StorePosition() {
  const VornEngine::Vector3 position = Tapwell::mousePosition;
  if (position.x != m_prevMousePosition.x || position.y != m_prevMousePosition.y ||
      position.z != m_prevMousePosition.z) {
    VornEngine::Debug::Log(position.ToString());
  }
  m_prevMousePosition = position;
}

}  // namespace Arbelt::QvCommon
