// What this binary's tests start (testing/TestStart.h).
#include "testing/TestStart.h"

#include "samples/importers/RegisterImporterSamples.h"
#include "testing/EditorTestStart.h"

namespace Tavrin::Testing {

void StartLibraries(EngineTest& test) {
  StartEditorLibraries(test);
  Samples::RegisterImporterSamples();
}

}  // namespace Tavrin::Testing
