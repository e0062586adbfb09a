/*
 * Keeps the ray caster listed in RaycasterManager while it is enabled, and answers hit tests that
 * include ray casters nested below it.
 */
#include "platform/ui/BaseRaycaster.h"

#include "platform/engine/Transform.h"
#include "platform/ui/RaycastResult.h"
#include "platform/ui/RaycasterManager.h"

namespace VornEngine::UI {

void BaseRaycaster::OnEnable() { RaycasterManager::AddRaycaster(*this); }

void BaseRaycaster::OnDisable() { RaycasterManager::RemoveRaycaster(*this); }

bool BaseRaycaster::HitsWithNested(PointerEventData& eventData, std::vector<RaycastResult>& resultAppendList) {
  // The list may already hold earlier hits, so only growth past this size counts as a hit.
  const std::size_t before = resultAppendList.size();
  Raycast(eventData, resultAppendList);
  if (resultAppendList.size() > before) return true;
  for (const Ref<BaseRaycaster>& nested : RaycasterManager::GetRaycasters()) {
    BaseRaycaster* other = nested.Get();
    if (other == nullptr || other == this || !other->IsActiveAndEnabled() || !other->Transform()->IsChildOf(Transform())) {
      continue;
    }
    other->Raycast(eventData, resultAppendList);
    // Stops at the first nested ray caster that hits, so hits of later ones are not appended.
    if (resultAppendList.size() > before) return true;
  }
  return false;
}

}  // namespace VornEngine::UI
