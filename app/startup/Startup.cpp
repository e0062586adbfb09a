#include "app/startup/Startup.h"

#include "core/RegisterCoreTypes.h"
#include "platform/engine/RegisterEngineTypes.h"
#include "platform/graphics/RegisterGraphicsTypes.h"
#include "platform/physics/RegisterPhysicsTypes.h"
#include "platform/plykit/RegisterPlykitTypes.h"
#include "platform/reflection/RegisterBuiltinTypes.h"
#include "platform/reflection/RegisterEngineMembers.h"
#include "platform/ui/RegisterUITypes.h"
#include "scene_view/base/RegisterSceneViewBaseTypes.h"

namespace Tavrin::Startup {

void RegisterAll() {
  VornEngine::RegisterEngineTypes();
  Reflection::RegisterBuiltinTypes();
  Reflection::RegisterEngineMembers();
  VornEngine::RegisterGraphicsTypes();
  VornEngine::RegisterPhysicsTypes();
  Plykit::RegisterPlykitTypes();
  VornEngine::UI::RegisterUITypes();
  Arbelt::QvCommon::RegisterSceneViewBaseTypes();
  Arbelt::QvCommon::RegisterCoreTypes();
}

}  // namespace Tavrin::Startup
