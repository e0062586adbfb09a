// What this binary's tests start (testing/TestStart.h).
#include "testing/TestStart.h"

#include "terrain/RegisterTerrainEditorTypes.h"

namespace Tavrin::Testing {

void StartLibraries(EngineTest&) {
  Arbelt::QvTerrain::RegisterTerrainEditorTypes();
}

}  // namespace Tavrin::Testing
