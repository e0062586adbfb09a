// What this binary's tests start (testing/TestStart.h).
#include "testing/TestStart.h"

#include "testing/EditorTestStart.h"
#include "tools/measurement/RegisterMeasurementTypes.h"

namespace Tavrin::Testing {

void StartLibraries(EngineTest& test) {
  StartEditorLibraries(test);
  Arbelt::DaRevadi::RegisterMeasurementTypes();
}

}  // namespace Tavrin::Testing
