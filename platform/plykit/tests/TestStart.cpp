// What this binary's tests start (testing/TestStart.h).
#include "testing/TestStart.h"

#include "platform/plykit/RegisterPlykitTypes.h"

namespace Tavrin::Testing {

void StartLibraries(EngineTest&) {
  Plykit::RegisterPlykitTypes();
  // Tests replace the package's sink and clear it when they end.
  Plykit::RouteLogToEngine();
}

}  // namespace Tavrin::Testing
