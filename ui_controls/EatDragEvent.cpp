#include "ui_controls/EatDragEvent.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/PointerEventData.h"
#include "ui_controls/Region.h"

namespace Arbelt::UIControls {

void EatDragEvent::OnInitializePotentialDrag(VornEngine::UI::PointerEventData& eventData) {
  eventData.Use();
  if (Region* region = SceneObject()->GetComponentInParent<Region>()) region->OnPointerDown(eventData);
}

}  // namespace Arbelt::UIControls
