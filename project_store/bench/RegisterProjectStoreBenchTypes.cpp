#include "project_store/bench/RegisterProjectStoreBenchTypes.h"

#include "platform/engine/RegisterEngineTypes.h"
#include "platform/formats/RegisterFormatsTypes.h"
#include "platform/graphics/RegisterGraphicsTypes.h"
#include "platform/physics/RegisterPhysicsTypes.h"
#include "platform/reflection/RegisterBuiltinTypes.h"
#include "platform/reflection/RegisterEngineMembers.h"
#include "platform/terrain/RegisterTerrainTypes.h"
#include "platform/ui/RegisterUITypes.h"
#include "project_store/RegisterProjectStoreTypes.h"
#include "serializer/base/RegisterSerializerBaseTypes.h"

namespace Arbelt::QvSL {

void RegisterProjectStoreBenchTypes() {
  VornEngine::RegisterEngineTypes();
  Reflection::RegisterBuiltinTypes();
  Reflection::RegisterEngineMembers();
  Formats::RegisterFormatsTypes();
  // The full type table names the engine's components and values, so their kinds are registered before it is made.
  VornEngine::RegisterGraphicsTypes();
  VornEngine::RegisterPhysicsTypes();
  VornEngine::RegisterTerrainTypes();
  VornEngine::UI::RegisterUITypes();
  RegisterSerializerBaseTypes();
  RegisterProjectStoreTypes();
}

}  // namespace Arbelt::QvSL
