// What this binary's tests start (testing/TestStart.h).
#include "testing/TestStart.h"

#include "platform/painting/RegisterPaintingTypes.h"

namespace Tavrin::Testing {

void StartLibraries(EngineTest&) {
  Painting::RegisterPaintingTypes();
}

}  // namespace Tavrin::Testing
