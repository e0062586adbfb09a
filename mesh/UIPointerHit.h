#pragma once
// The pointer test the 2D UV view and its resize handle share: whether an element is under a screen point, as the
// topmost hit or anywhere in the stack of hits.

#include "platform/engine/SceneObject.h"
#include "platform/engine/Vector2.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"

namespace Arbelt::PlykitIntegration {

class UIPointerHit {
 public:
  // False without a ray caster or an element.
  static bool IsOver(VornEngine::UI::GraphicRaycaster* raycaster, VornEngine::UI::EventSystem* eventSystem,
                     VornEngine::Vector2 screenPoint, const VornEngine::SceneObject* element, bool onlyFirst);
};

}  // namespace Arbelt::PlykitIntegration
