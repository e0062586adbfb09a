// What this binary's tests start (testing/TestStart.h).
#include "testing/TestStart.h"

#include "mesh/RegisterMeshTypes.h"
#include "samples/sculpting/RegisterSculptingSampleTypes.h"
#include "testing/EditorTestStart.h"
#include "tools/sculpting/SculptStatus.h"

namespace Tavrin::Testing {

// Starts the editor libraries, resets the static sculpt status that an earlier test may have
// changed, then registers the mesh and sculpting sample types.
void StartLibraries(EngineTest& test) {
  StartEditorLibraries(test);
  Carvix::SculptStatus::Reset();
  Arbelt::PlykitIntegration::RegisterMeshTypes();
  Carvix::Examples::RegisterSculptingSampleTypes();
}

}  // namespace Tavrin::Testing
