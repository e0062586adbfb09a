// What this binary's tests start (testing/TestStart.h).
#include "testing/TestStart.h"

#include "dialogs/RegisterDialogsTypes.h"
#include "testing/EditorTestStart.h"

namespace Tavrin::Testing {

void StartLibraries(EngineTest& test) {
  StartEditorLibraries(test);
  Arbelt::DaRevadi::RegisterDialogsTypes();
}

}  // namespace Tavrin::Testing
