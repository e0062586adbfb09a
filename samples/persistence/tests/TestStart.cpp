// What this binary's tests start (testing/TestStart.h).
#include "testing/TestStart.h"

#include "samples/testing/SampleSceneTest.h"

namespace Tavrin::Testing {

void StartLibraries(EngineTest& test) { Samples::Testing::StartSamples(test); }

}  // namespace Tavrin::Testing
