// What this binary's tests start (testing/TestStart.h).
#include "testing/TestStart.h"

#include "mesh/RegisterMeshTypes.h"
#include "project_store/base/QvSLSettings.h"
#include "serializer/RegisterSerializerTypes.h"

namespace Tavrin::Testing {

// The settings reset comes ahead of the registrations; TypeMapTests finds record and mesh classes
// by name, which needs them registered beforehand.
void StartLibraries(EngineTest&) {
  Arbelt::QvSL::QvSLSettings::ResetForTests();
  Arbelt::QvSL::RegisterSerializerTypes();
  Arbelt::PlykitIntegration::RegisterMeshTypes();
}

}  // namespace Tavrin::Testing
