// What this binary's tests start (testing/TestStart.h).
#include "testing/TestStart.h"

#include "modelling_tool/RegisterModellingToolTypes.h"
#include "testing/EditorTestStart.h"
#include "testing/MeshModifierDouble.h"
#include "tools/sculpting/RegisterSculptingTypes.h"
#include "tools/sculpting/SculptStatus.h"

namespace Tavrin::Testing {

// Starts the editor first, then clears the static SculptStatus so that nothing kept there carries
// over between starts, and finally registers the types and the mesh modifier double.
void StartLibraries(EngineTest& test) {
  StartEditorLibraries(test);
  Carvix::SculptStatus::Reset();
  Arbelt::DeDudaziv::RegisterModellingToolTypes();
  Carvix::RegisterSculptingTypes();
  MeshModifierDouble::Register();
}

}  // namespace Tavrin::Testing
