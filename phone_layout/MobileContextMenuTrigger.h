#pragma once
// A click handler inside the context panel that still lets the control around it take the click (a row's toggle,
// a cell's button) and then raises `OnContextMenu`, whose listeners open whatever the panel's template wires.

#include "platform/engine/Event.h"
#include "platform/ui/EventInterfaces.h"
#include "platform/ui/UIBehaviour.h"

namespace Arbelt::DaRevadi {

class MobileContextMenuTrigger : public VornEngine::UI::UIBehaviour, public VornEngine::UI::IPointerClickHandler {
 public:
  // ---- Bindable event ----
  VornEngine::Event<> OnContextMenu;

  void OnPointerClick(VornEngine::UI::PointerEventData& eventData) override;
};

}  // namespace Arbelt::DaRevadi
