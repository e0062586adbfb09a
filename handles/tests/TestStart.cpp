// What this binary's tests start (testing/TestStart.h).
#include "testing/TestStart.h"

#include "handles/RegisterHandlesTypes.h"
#include "scene_view/RegisterSceneViewTypes.h"

namespace Tavrin::Testing {

void StartLibraries(EngineTest&) {
  Arbelt::QvHandles::RegisterHandlesTypes();
  Arbelt::QvCommon::RegisterSceneViewTypes();
}

}  // namespace Tavrin::Testing
