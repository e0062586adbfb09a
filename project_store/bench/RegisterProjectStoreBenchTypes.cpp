#include "project_store/bench/RegisterProjectStoreBenchTypes.h"

#include "platform/engine/RegisterEngineTypes.h"
#include "platform/formats/RegisterFormatsTypes.h"
#include "platform/reflection/RegisterBuiltinTypes.h"
#include "platform/reflection/RegisterEngineMembers.h"
#include "platform/ui/RegisterUITypes.h"
#include "project_store/RegisterProjectStoreTypes.h"
#include "serializer/base/RegisterSerializerBaseTypes.h"

namespace Arbelt::QvSL {

void RegisterProjectStoreBenchTypes() {
  VornEngine::RegisterEngineTypes();
  Reflection::RegisterBuiltinTypes();
  Reflection::RegisterEngineMembers();
  Formats::RegisterFormatsTypes();
  VornEngine::UI::RegisterUITypes();
  RegisterSerializerBaseTypes();
  RegisterProjectStoreTypes();
}

}  // namespace Arbelt::QvSL
