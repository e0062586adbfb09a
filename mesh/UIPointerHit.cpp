/*
 * Casts a ray through the interface at a screen point and looks for one element among the hits,
 * either in front or at any depth.
 */
#include "mesh/UIPointerHit.h"

#include <algorithm>
#include <vector>

#include "platform/ui/PointerEventData.h"

namespace Arbelt::PlykitIntegration {

bool UIPointerHit::IsOver(VornEngine::UI::GraphicRaycaster* raycaster, VornEngine::UI::EventSystem* eventSystem,
                          VornEngine::Vector2 screenPoint, const VornEngine::SceneObject* element, bool onlyFirst) {
  if (!raycaster || !element) return false;
  VornEngine::UI::PointerEventData pointer(eventSystem);
  pointer.SetPosition(screenPoint);
  std::vector<VornEngine::UI::RaycastResult> hits;
  raycaster->Raycast(pointer, hits);
  if (hits.empty()) return false;
  // The front entry counts as the topmost hit only after this sort; being stable, it leaves ties
  // in ray cast order.
  std::stable_sort(hits.begin(), hits.end(), VornEngine::UI::EventSystem::RaycastComparer);
  if (onlyFirst) return hits.front().sceneObject.Get() == element;
  return std::any_of(hits.begin(), hits.end(), [&](const auto& hit) { return hit.sceneObject.Get() == element; });
}

}  // namespace Arbelt::PlykitIntegration
