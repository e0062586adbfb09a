// What this binary's tests start (testing/TestStart.h).
#include "testing/TestStart.h"

#include "app/editing_screen/RegisterEditingScreenTypes.h"
#include "testing/EditorTestStart.h"
#include "tools/sculpting/SculptStatus.h"

namespace Tavrin::Testing {

void StartLibraries(EngineTest& test) {
  StartEditorLibraries(test);
  Carvix::SculptStatus::Reset();
  RegisterEditingScreenTypes();
}

}  // namespace Tavrin::Testing
