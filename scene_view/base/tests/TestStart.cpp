// What this binary's tests start (testing/TestStart.h).
#include "testing/TestStart.h"

#include "scene_view/base/RegisterSceneViewBaseTypes.h"

namespace Tavrin::Testing {

void StartLibraries(EngineTest&) {
  Arbelt::QvCommon::RegisterSceneViewBaseTypes();
}

}  // namespace Tavrin::Testing
