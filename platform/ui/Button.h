#pragma once
// A control that raises onClick on a left click or a submit, never while it is not interactable. A submit also
// shows the pressed look for the fade duration.

#include "platform/engine/Routine.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/VornEvent.h"

namespace VornEngine::UI {

class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
 public:
  class ButtonClickedEvent : public VornEvent<> {};

  Button() = default;

  // ---- Event ----
  ButtonClickedEvent& OnClick() { return m_onClick; }
  const ButtonClickedEvent& OnClick() const { return m_onClick; }
  void SetOnClick(const ButtonClickedEvent& event) { m_onClick = event; }

  // ---- Event handlers ----
  void OnPointerClick(PointerEventData& eventData) override;
  void OnSubmit(BaseEventData& eventData) override;

 private:
  void Press();
  Routine FinishSubmit();

  ButtonClickedEvent m_onClick;
  RoutineHandle m_submitFlash;
};

}  // namespace VornEngine::UI
