// What this binary's tests start (testing/TestStart.h).
#include "testing/TestStart.h"

#include "platform/physics/RegisterPhysicsTypes.h"

namespace Tavrin::Testing {

void StartLibraries(EngineTest&) {
  VornEngine::RegisterPhysicsTypes();
}

}  // namespace Tavrin::Testing
