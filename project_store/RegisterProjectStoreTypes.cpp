#include "project_store/RegisterProjectStoreTypes.h"

#include <cstdint>

#include "platform/reflection/ModuleBuilder.h"
#include "project_store/PersistentRuntimeBinaryAsset.h"
#include "project_store/PersistentRuntimeTextAsset.h"

namespace Arbelt::QvSL {

void RegisterProjectStoreTypes() {
  constexpr const char* kNamespace = "Arbelt.QvSL";
  using Id = std::int64_t;
  Reflection::ModuleBuilder module = Reflection::Registry::Module("Arbelt.QvSL");
  module.Class<PersistentRuntimeBinaryAsset<Id>>(kNamespace, "PersistentRuntimeBinaryAsset<Int64>");
  module.Class<PersistentRuntimeTextAsset<Id>>(kNamespace, "PersistentRuntimeTextAsset<Int64>");
}

}  // namespace Arbelt::QvSL
