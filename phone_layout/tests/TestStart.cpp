// What this binary's tests start (testing/TestStart.h).
#include "testing/TestStart.h"

#include "phone_layout/RegisterPhoneLayoutTypes.h"
#include "testing/EditorTestStart.h"

namespace Tavrin::Testing {

void StartLibraries(EngineTest& test) {
  StartEditorLibraries(test);
  Arbelt::DaRevadi::RegisterPhoneLayoutTypes();
}

}  // namespace Tavrin::Testing
