#pragma once
// Keeps drag gestures on its control from reaching the region beneath (which would move a floating region), while
// a press still selects that region and brings it forward.

#include "platform/ui/EventInterfaces.h"
#include "platform/ui/UIBehaviour.h"

namespace Arbelt::UIControls {

class EatDragEvent : public VornEngine::UI::UIBehaviour,
                     public VornEngine::UI::IInitializePotentialDragHandler,
                     public VornEngine::UI::IBeginDragHandler,
                     public VornEngine::UI::IDragHandler,
                     public VornEngine::UI::IEndDragHandler {
 public:
  void OnInitializePotentialDrag(VornEngine::UI::PointerEventData& eventData) override;
  void OnBeginDrag(VornEngine::UI::PointerEventData& eventData) override { eventData.Use(); }
  void OnDrag(VornEngine::UI::PointerEventData& eventData) override { eventData.Use(); }
  void OnEndDrag(VornEngine::UI::PointerEventData& eventData) override { eventData.Use(); }
};

}  // namespace Arbelt::UIControls
