// What this binary's tests start (testing/TestStart.h).
#include "testing/TestStart.h"

#include "terrain/RegisterTerrainEditorTypes.h"
#include "testing/EditorTestStart.h"

namespace Tavrin::Testing {

void StartLibraries(EngineTest& test) {
  Arbelt::QvTerrain::RegisterTerrainEditorTypes();
  StartEditorLibraries(test);
}

}  // namespace Tavrin::Testing
