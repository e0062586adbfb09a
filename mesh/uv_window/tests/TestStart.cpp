// What this binary's tests start (testing/TestStart.h).
#include "testing/TestStart.h"

#include "mesh/uv_window/RegisterMeshUVWindowTypes.h"
#include "testing/EditorTestStart.h"

namespace Tavrin::Testing {

void StartLibraries(EngineTest& test) {
  StartEditorLibraries(test);
  Arbelt::PlykitIntegration::RegisterMeshUVWindowTypes();
}

}  // namespace Tavrin::Testing
