#include "app/startup/Startup.h"

#include "platform/engine/RegisterEngineTypes.h"

namespace Tavrin::Startup {

void RegisterAll() { VornEngine::RegisterEngineTypes(); }

}  // namespace Tavrin::Startup
