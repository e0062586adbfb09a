// What this binary's tests start (testing/TestStart.h).
#include "testing/TestStart.h"

#include "serializer/RegisterSerializerTypes.h"
#include "testing/EditorTestStart.h"
#include "view_models/RegisterViewModelsTypes.h"

namespace Tavrin::Testing {

void StartLibraries(EngineTest& test) {
  StartEditorLibraries(test);
  Arbelt::DaRevadi::ViewModels::RegisterViewModelsTypes();
  // The animation view model's snapshots copy through the record types.
  Arbelt::QvSL::RegisterSerializerTypes();
}

}  // namespace Tavrin::Testing
