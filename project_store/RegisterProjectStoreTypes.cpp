#include "project_store/RegisterProjectStoreTypes.h"

#include <cstdint>

#include "project_store/PersistentQuaternion.h"
#include "project_store/PersistentRuntimeBinaryAsset.h"
#include "project_store/PersistentRuntimeSerializableObject.h"
#include "project_store/PersistentRuntimeTextAsset.h"
#include "project_store/PersistentVector3.h"
#include "project_store/PersistentVector4.h"
#include "project_store/PersistentVornEvent.h"
#include "project_store/PersistentVornEventBase.h"
#include "platform/reflection/ModuleBuilder.h"

namespace Arbelt::QvSL {

void RegisterProjectStoreTypes() {
  constexpr const char* kNamespace = "Arbelt.QvSL";
  using Id = std::int64_t;
  Reflection::ModuleBuilder module = Reflection::Registry::Module("Arbelt.QvSL");
  module.Class<PersistentVornEventBase<Id>>(kNamespace, "PersistentVornEventBase<Int64>");
  module.Class<PersistentVornEvent<Id>>(kNamespace, "PersistentVornEvent<Int64>").Base<PersistentVornEventBase<Id>>();
  module.Class<PersistentQuaternion<Id>>(kNamespace, "PersistentQuaternion<Int64>");
  module.Class<PersistentRuntimeBinaryAsset<Id>>(kNamespace, "PersistentRuntimeBinaryAsset<Int64>");
  module.Class<PersistentRuntimeSerializableObject<Id>>(kNamespace, "PersistentRuntimeSerializableObject<Int64>");
  module.Class<PersistentRuntimeTextAsset<Id>>(kNamespace, "PersistentRuntimeTextAsset<Int64>");
  module.Class<PersistentVector3<Id>>(kNamespace, "PersistentVector3<Int64>");
  module.Class<PersistentVector4<Id>>(kNamespace, "PersistentVector4<Int64>");
}

}  // namespace Arbelt::QvSL
