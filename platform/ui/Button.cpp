/*
 * Clicks and submits both go through Press, and a submit then starts a coroutine that brings back
 * the current selection look after the fade.
 */
#include "platform/ui/Button.h"

#include "platform/engine/YieldInstructions.h"

namespace VornEngine::UI {

void Button::Press() {
  if (!IsActive() || !IsInteractable()) return;
  m_onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData& eventData) {
  if (eventData.Button() != PointerEventData::InputButton::Left) return;
  Press();
}

void Button::OnSubmit(BaseEventData&) {
  Press();
  // A listener may have switched the button off or made it unusable.
  if (!IsActive() || !IsInteractable()) return;
  DoStateTransition(SelectionState::Pressed, false);
  // A second submit restarts the wait, so the earlier routine cannot end the new pressed look
  // early.
  StopRoutine(m_submitFlash);
  m_submitFlash = StartRoutine(FinishSubmit());
}

Routine Button::FinishSubmit() {
  co_yield WaitForSeconds{Colors().FadeDuration()};
  DoStateTransition(CurrentSelectionState(), false);
}

}  // namespace VornEngine::UI
