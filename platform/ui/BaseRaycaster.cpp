#include "platform/ui/BaseRaycaster.h"

#include "platform/ui/RaycasterManager.h"

namespace VornEngine::UI {

void BaseRaycaster::OnEnable() { RaycasterManager::AddRaycaster(*this); }

void BaseRaycaster::OnDisable() { RaycasterManager::RemoveRaycaster(*this); }

}  // namespace VornEngine::UI
