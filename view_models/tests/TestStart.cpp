// What this binary's tests start (testing/TestStart.h).
#include "testing/TestStart.h"

#include "testing/EditorTestStart.h"
#include "view_models/RegisterViewModelsTypes.h"

namespace Tavrin::Testing {

void StartLibraries(EngineTest& test) {
  StartEditorLibraries(test);
  Arbelt::DaRevadi::ViewModels::RegisterViewModelsTypes();
}

}  // namespace Tavrin::Testing
