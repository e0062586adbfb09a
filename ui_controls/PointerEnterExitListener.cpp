/*
 * Wraps the pointer data in arguments on the stack and raises the matching event, so a subscriber
 * must not keep them.
 */
#include "ui_controls/PointerEnterExitListener.h"

namespace Arbelt::UIControls {

void PointerEnterExitListener::OnPointerEnter(VornEngine::UI::PointerEventData& eventData) {
  PointerEventArgs args(&eventData);
  PointerEnter.Raise(this, args);
}

void PointerEnterExitListener::OnPointerExit(VornEngine::UI::PointerEventData& eventData) {
  PointerEventArgs args(&eventData);
  PointerExit.Raise(this, args);
}

}  // namespace Arbelt::UIControls
