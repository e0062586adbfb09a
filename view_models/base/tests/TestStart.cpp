// What this binary's tests start (testing/TestStart.h).
#include "testing/TestStart.h"

#include "view_models/base/RegisterViewModelsBaseTypes.h"

namespace Tavrin::Testing {

void StartLibraries(EngineTest&) {
  Arbelt::DaRevadi::Models::RegisterViewModelsBaseTypes();
}

}  // namespace Tavrin::Testing
