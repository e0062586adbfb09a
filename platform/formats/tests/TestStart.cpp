// What this binary's tests start (testing/TestStart.h).
#include "testing/TestStart.h"

#include "platform/formats/RegisterFormatsTypes.h"

namespace Tavrin::Testing {

void StartLibraries(EngineTest&) {
  Formats::RegisterFormatsTypes();
}

}  // namespace Tavrin::Testing
