// What this binary's tests start (testing/TestStart.h): the leak check's tests need nothing beyond the fixture's own.
#include "testing/TestStart.h"

namespace Tavrin::Testing {

void StartLibraries(EngineTest&) {}

}  // namespace Tavrin::Testing
