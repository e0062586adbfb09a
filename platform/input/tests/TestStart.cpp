// What this binary's tests start (testing/TestStart.h).
#include "testing/TestStart.h"

#include "platform/graphics/RegisterGraphicsTypes.h"

namespace Tavrin::Testing {

void StartLibraries(EngineTest&) {
  VornEngine::RegisterGraphicsTypes();
}

}  // namespace Tavrin::Testing
