#pragma once
// The enabled ray casters of the running engine, in the order they were enabled.

#include <vector>

#include "platform/engine/Ref.h"

namespace VornEngine::UI {

class BaseRaycaster;

class RaycasterManager {
 public:
  static void AddRaycaster(BaseRaycaster& raycaster);
  static void RemoveRaycaster(BaseRaycaster& raycaster);
  // Destroyed ones are dropped before the list is returned.
  static const std::vector<Ref<BaseRaycaster>>& GetRaycasters();
};

}  // namespace VornEngine::UI
