// What this binary's tests start (testing/TestStart.h).
#include "testing/TestStart.h"

#include "core/RegisterCoreTypes.h"
#include "mesh/RegisterMeshTypes.h"
#include "platform/plykit/RegisterPlykitTypes.h"
#include "testing/MeshModifierDouble.h"

namespace Tavrin::Testing {

// Registers types only and needs nothing from the fixture, hence the unnamed parameter. The mesh
// modifier double goes in before the mesh types.
void StartLibraries(EngineTest&) {
  Plykit::RegisterPlykitTypes();
  Arbelt::QvCommon::RegisterCoreTypes();
  MeshModifierDouble::Register();
  Arbelt::PlykitIntegration::RegisterMeshTypes();
}

}  // namespace Tavrin::Testing
