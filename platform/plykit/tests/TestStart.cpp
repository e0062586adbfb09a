// What this binary's tests start (testing/TestStart.h).
#include "testing/TestStart.h"

#include "platform/plykit/RegisterPlykitTypes.h"

namespace Tavrin::Testing {

void StartLibraries(EngineTest&) {
  Plykit::RegisterPlykitTypes();
}

}  // namespace Tavrin::Testing
