// What this binary's tests start (testing/TestStart.h).
#include "testing/TestStart.h"

#include "modelling_tool/RegisterModellingToolTypes.h"
#include "testing/EditorTestStart.h"

namespace Tavrin::Testing {

void StartLibraries(EngineTest& test) {
  StartEditorLibraries(test);
  Arbelt::DeDudaziv::RegisterModellingToolTypes();
}

}  // namespace Tavrin::Testing
