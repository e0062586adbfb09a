// What this binary's tests start (testing/TestStart.h).
#include "testing/TestStart.h"

#include "platform/terrain/RegisterTerrainTypes.h"

namespace Tavrin::Testing {

void StartLibraries(EngineTest&) {
  VornEngine::RegisterTerrainTypes();
}

}  // namespace Tavrin::Testing
