// What this binary's tests start (testing/TestStart.h).
#include "testing/TestStart.h"

#include "testing/EditorTestStart.h"
#include "tools/deformer/RegisterDeformerTypes.h"

namespace Tavrin::Testing {

void StartLibraries(EngineTest& test) {
  StartEditorLibraries(test);
  Arbelt::Spline3::RegisterDeformerTypes();
}

}  // namespace Tavrin::Testing
