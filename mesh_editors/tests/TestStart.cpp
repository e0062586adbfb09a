// What this binary's tests start (testing/TestStart.h).
#include "testing/TestStart.h"

#include "mesh_editors/RegisterMeshEditorTypes.h"
#include "testing/EditorTestStart.h"

namespace Tavrin::Testing {

void StartLibraries(EngineTest& test) {
  StartEditorLibraries(test);
  Arbelt::PlykitIntegration::RegisterMeshEditorTypes();
}

}  // namespace Tavrin::Testing
