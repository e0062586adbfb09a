/*
 * Turns the UI system's enter and exit callbacks into two events, so that other objects can follow
 * the pointer without implementing the handler interfaces.
 */
#pragma once
// Re-raises the pointer entering and leaving its object, with itself as sender.

#include "platform/engine/Event.h"
#include "platform/ui/EventInterfaces.h"
#include "platform/ui/UIBehaviour.h"
#include "ui_controls/PointerEventArgs.h"

namespace Arbelt::UIControls {

class PointerEnterExitListener : public VornEngine::UI::UIBehaviour,
                                 public VornEngine::UI::IPointerEnterHandler,
                                 public VornEngine::UI::IPointerExitHandler {
 public:
  // Arguments go by reference: a change made by one subscriber is seen by the next.
  VornEngine::Event<VornEngine::Object*, PointerEventArgs&> PointerEnter;
  VornEngine::Event<VornEngine::Object*, PointerEventArgs&> PointerExit;

  void OnPointerEnter(VornEngine::UI::PointerEventData& eventData) override;
  void OnPointerExit(VornEngine::UI::PointerEventData& eventData) override;
};

}  // namespace Arbelt::UIControls
