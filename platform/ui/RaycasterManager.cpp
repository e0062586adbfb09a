#include "platform/ui/RaycasterManager.h"

#include <algorithm>

#include "platform/ui/BaseRaycaster.h"

namespace VornEngine::UI {
namespace {
// Only enabled ray casters are listed and every one leaves at disable, so an engine torn down leaves none behind;
// the dead-entry sweep covers objects destroyed without their disable running.
std::vector<Ref<BaseRaycaster>>& Raycasters() {
  static std::vector<Ref<BaseRaycaster>> raycasters;
  return raycasters;
}
}  // namespace

void RaycasterManager::AddRaycaster(BaseRaycaster& raycaster) {
  auto& list = Raycasters();
  if (std::find(list.begin(), list.end(), Ref<BaseRaycaster>(&raycaster)) == list.end()) list.emplace_back(&raycaster);
}

void RaycasterManager::RemoveRaycaster(BaseRaycaster& raycaster) {
  auto& list = Raycasters();
  const Ref<BaseRaycaster> ref(&raycaster);
  list.erase(std::remove(list.begin(), list.end(), ref), list.end());
}

const std::vector<Ref<BaseRaycaster>>& RaycasterManager::GetRaycasters() {
  auto& list = Raycasters();
  list.erase(std::remove_if(list.begin(), list.end(), [](const Ref<BaseRaycaster>& r) { return !r; }), list.end());
  return list;
}

}  // namespace VornEngine::UI
