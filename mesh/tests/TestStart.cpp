// What this binary's tests start (testing/TestStart.h).
#include "testing/TestStart.h"

#include "mesh/RegisterMeshTypes.h"
#include "testing/EditorTestStart.h"
#include "testing/MeshModifierDouble.h"

namespace Tavrin::Testing {

void StartLibraries(EngineTest& test) {
  StartEditorLibraries(test);
  Arbelt::PlykitIntegration::RegisterMeshTypes();
  MeshModifierDouble::Register();
}

}  // namespace Tavrin::Testing
