#pragma once
// Marks every click, press and release that reaches its object as used, so nothing behind the object reacts.

#include "platform/ui/EventInterfaces.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/UIBehaviour.h"

namespace Arbelt::UIControls {

class EatPointerEvents : public VornEngine::UI::UIBehaviour,
                         public VornEngine::UI::IPointerClickHandler,
                         public VornEngine::UI::IPointerDownHandler,
                         public VornEngine::UI::IPointerUpHandler {
 public:
  void OnPointerClick(VornEngine::UI::PointerEventData& eventData) override { eventData.Use(); }
  void OnPointerDown(VornEngine::UI::PointerEventData& eventData) override { eventData.Use(); }
  void OnPointerUp(VornEngine::UI::PointerEventData& eventData) override { eventData.Use(); }
};

}  // namespace Arbelt::UIControls
