/*
 * Hands a click to the handlers above this object first and raises its own event afterwards.
 */
#include "phone_layout/MobileContextMenuTrigger.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/ExecuteEvents.h"

namespace Arbelt::DaRevadi {

void MobileContextMenuTrigger::OnPointerClick(VornEngine::UI::PointerEventData& eventData) {
  // Starts at the parent because this object handles clicks itself and would otherwise be found
  // again, without end.
  if (VornEngine::Transform* parent = Transform()->Parent())
    VornEngine::UI::ExecuteEvents::ExecuteHierarchy(parent->SceneObject(), eventData,
                                                    &VornEngine::UI::IPointerClickHandler::OnPointerClick);
  OnContextMenu.Raise();
}

}  // namespace Arbelt::DaRevadi
