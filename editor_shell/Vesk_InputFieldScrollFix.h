#pragma once
// Passes a scroll received by an input field on to the nearest scroll handler above it, so a scroll view around
// the field still scrolls while the pointer is over the field.

#include "platform/engine/Behaviour.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/EventInterfaces.h"
#include "platform/ui/ExecuteEvents.h"

namespace Arbelt::DaRevadi {

class Vesk_InputFieldScrollFix : public VornEngine::ScriptBehaviour, public VornEngine::UI::IScrollHandler {
 public:
  void OnScroll(VornEngine::UI::PointerEventData& eventData) override {
    if (VornEngine::Transform* parent = Transform()->Parent())
      VornEngine::UI::ExecuteEvents::ExecuteHierarchy(parent->SceneObject(), eventData,
                                                      &VornEngine::UI::IScrollHandler::OnScroll);
  }
};

}  // namespace Arbelt::DaRevadi
