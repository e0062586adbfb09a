/*
 * Brings up the type registries that the UI toolkit relies on, once per process. Engine,
 * reflection, graphics and physics types go first, then the toolkit's own layout, graphic, event
 * system and widget types, and last the icons.
 */
#include "platform/ui/RegisterUITypes.h"

#include <utility>

#include "platform/engine/RegisterEngineTypes.h"
#include "platform/graphics/RegisterGraphicsTypes.h"
#include "platform/physics/RegisterPhysicsTypes.h"
#include "platform/reflection/RegisterReflectionTypes.h"
#include "platform/ui/RegisterEventSystemTypes.h"
#include "platform/ui/RegisterGraphicTypes.h"
#include "platform/ui/RegisterLayoutTypes.h"
#include "platform/ui/RegisterWidgetTypes.h"
#include "platform/ui/UIFactory.h"

namespace VornEngine::UI {

void RegisterUITypes() {
  static bool registered = false;
  // The flag is set before the work begins, so a nested call made during registration returns at
  // once too.
  if (std::exchange(registered, true)) return;
  VornEngine::RegisterEngineTypes();
  Reflection::RegisterReflectionTypes();
  VornEngine::RegisterGraphicsTypes();
  VornEngine::RegisterPhysicsTypes();
  RegisterLayoutTypes();
  RegisterGraphicTypes();
  RegisterEventSystemTypes();
  RegisterWidgetTypes();
  UIFactory::RegisterIcons();
}

}  // namespace VornEngine::UI
