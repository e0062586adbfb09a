// What this binary's tests start (testing/TestStart.h).
#include "testing/TestStart.h"

#include "platform/ui/RegisterUITypes.h"

namespace Tavrin::Testing {

void StartLibraries(EngineTest&) {
  VornEngine::UI::RegisterUITypes();
}

}  // namespace Tavrin::Testing
