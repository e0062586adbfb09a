// What this binary's tests start (testing/TestStart.h).
#include "testing/TestStart.h"

#include "core/RegisterCoreTypes.h"

namespace Tavrin::Testing {

void StartLibraries(EngineTest&) {
  Arbelt::QvCommon::RegisterCoreTypes();
}

}  // namespace Tavrin::Testing
