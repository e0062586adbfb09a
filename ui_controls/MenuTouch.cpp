#include "ui_controls/MenuTouch.h"

#include "core/Tapwell.h"
#include "platform/input/Input.h"

namespace Arbelt::UIControls {

bool MenuTouch::FirstTouchJustEnded() {
  return QvCommon::Tapwell::rawTouchCount >= 1 &&
         VornEngine::Input::GetTouch(0).phase == VornEngine::TouchPhase::Ended;
}

}  // namespace Arbelt::UIControls
