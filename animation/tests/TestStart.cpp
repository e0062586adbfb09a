// What this binary's tests start (testing/TestStart.h).
#include "testing/TestStart.h"

#include "animation/RegisterAnimationTypes.h"
#include "serializer/RegisterSerializerTypes.h"
#include "testing/EditorTestStart.h"

namespace Tavrin::Testing {

void StartLibraries(EngineTest& test) {
  StartEditorLibraries(test);
  Arbelt::QvCommon::RegisterAnimationTypes();
  Arbelt::QvSL::RegisterSerializerTypes();
}

}  // namespace Tavrin::Testing
