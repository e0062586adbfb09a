// What this binary's tests start (testing/TestStart.h).
#include "testing/TestStart.h"

#include "platform/engine/RegisterEngineTypes.h"

namespace Tavrin::Testing {

void StartLibraries(EngineTest&) {
  VornEngine::RegisterEngineTypes();
}

}  // namespace Tavrin::Testing
