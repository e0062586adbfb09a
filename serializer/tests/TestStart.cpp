// What this binary's tests start (testing/TestStart.h).
#include "testing/TestStart.h"

#include "mesh/RegisterMeshTypes.h"
#include "modelling_tool/base/RegisterModellingToolBaseTypes.h"
#include "project_store/base/QvSLSettings.h"
#include "serializer/RegisterSerializerTypes.h"

namespace Tavrin::Testing {

// Resets the QvSL settings first, then registers the serializer's, the modelling tool's and the
// mesh library's types in that order, so a test starts with all three sets registered.
void StartLibraries(EngineTest&) {
  Arbelt::QvSL::QvSLSettings::ResetForTests();
  Arbelt::QvSL::RegisterSerializerTypes();
  Arbelt::DeDudaziv::RegisterModellingToolBaseTypes();
  Arbelt::PlykitIntegration::RegisterMeshTypes();
}

}  // namespace Tavrin::Testing
