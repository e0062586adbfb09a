#pragma once
// Hands pointer-exit on to the nearest handler above this object, so a control inside a WindowOverlay tells the
// overlay too when the pointer leaves (a touch lifting leaves both at once).

#include "platform/engine/Behaviour.h"
#include "platform/ui/EventInterfaces.h"

namespace Arbelt::DaRevadi {

class BubbleUpPointerExit : public VornEngine::ScriptBehaviour, public VornEngine::UI::IPointerExitHandler {
 public:
  void OnPointerExit(VornEngine::UI::PointerEventData& eventData) override;
};

}  // namespace Arbelt::DaRevadi
