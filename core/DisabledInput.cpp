/*
 * Passes the pointer position and touch support through from the real input and refuses to hand
 * out touches.
 */
#include "core/DisabledInput.h"

#include <string>

#include "core/InputLow.h"
#include "core/Tapwell.h"
#include "platform/engine/Exceptions.h"

namespace Arbelt::QvCommon {

VornEngine::Vector3 DisabledInput::GetPointerXY(int pointer) const { return InputLow::PointerXY(pointer); }

bool DisabledInput::IsTouchSupported() const { return Tapwell::touchSupported; }

// TouchCount is 0, so a loop over the touches never gets here; only a fixed index does.
VornEngine::Touch DisabledInput::GetTouch(int index) const {
  throw VornEngine::ArgumentOutOfRangeException("No touches while the input is disabled: " + std::to_string(index),
                                                "index");
}

}  // namespace Arbelt::QvCommon
