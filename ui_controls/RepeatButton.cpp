/*
 * Lets the base button handle each pointer event first, then updates the pressed flag before
 * raising the event, so a listener already reads the new IsPressed.
 */
#include "ui_controls/RepeatButton.h"

namespace Arbelt::UIControls {

void RepeatButton::OnPointerDown(VornEngine::UI::PointerEventData& eventData) {
  Button::OnPointerDown(eventData);
  m_isPressed = true;
  onPointerDown.Invoke();
}

void RepeatButton::OnPointerUp(VornEngine::UI::PointerEventData& eventData) {
  Button::OnPointerUp(eventData);
  m_isPressed = false;
  onPointerUp.Invoke();
}

}  // namespace Arbelt::UIControls
