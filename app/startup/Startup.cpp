#include "app/startup/Startup.h"

#include "platform/engine/RegisterEngineTypes.h"
#include "platform/reflection/RegisterBuiltinTypes.h"
#include "platform/reflection/RegisterEngineMembers.h"

namespace Tavrin::Startup {

void RegisterAll() {
  VornEngine::RegisterEngineTypes();
  Reflection::RegisterBuiltinTypes();
  Reflection::RegisterEngineMembers();
}

}  // namespace Tavrin::Startup
