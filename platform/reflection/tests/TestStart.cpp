// What this binary's tests start (testing/TestStart.h).
#include "testing/TestStart.h"

#include "platform/reflection/RegisterReflectionTypes.h"

namespace Tavrin::Testing {

void StartLibraries(EngineTest&) {
  Reflection::RegisterReflectionTypes();
}

}  // namespace Tavrin::Testing
