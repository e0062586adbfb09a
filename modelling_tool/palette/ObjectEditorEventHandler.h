#pragma once
// Placed inside a palette row's object field: relays a click, press or release on it, so that pressing the field
// selects the row.

#include "platform/engine/Event.h"
#include "platform/ui/EventInterfaces.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/UIBehaviour.h"

namespace Arbelt::DeDudaziv {

class ObjectEditorEventHandler : public VornEngine::UI::UIBehaviour,
                                 public VornEngine::UI::IPointerClickHandler,
                                 public VornEngine::UI::IPointerDownHandler,
                                 public VornEngine::UI::IPointerUpHandler {
 public:
  VornEngine::Event<ObjectEditorEventHandler*, VornEngine::UI::PointerEventData&> Click;
  VornEngine::Event<ObjectEditorEventHandler*, VornEngine::UI::PointerEventData&> PointerDown;
  VornEngine::Event<ObjectEditorEventHandler*, VornEngine::UI::PointerEventData&> PointerUp;

  void OnPointerClick(VornEngine::UI::PointerEventData& eventData) override { Click.Raise(this, eventData); }
  void OnPointerDown(VornEngine::UI::PointerEventData& eventData) override { PointerDown.Raise(this, eventData); }
  void OnPointerUp(VornEngine::UI::PointerEventData& eventData) override { PointerUp.Raise(this, eventData); }
};

}  // namespace Arbelt::DeDudaziv
