// What this binary's tests start (testing/TestStart.h).
#include "testing/TestStart.h"

#include "generators/RegisterGeneratorTypes.h"

namespace Tavrin::Testing {

void StartLibraries(EngineTest&) {
  RegisterGeneratorTypes();
}

}  // namespace Tavrin::Testing
