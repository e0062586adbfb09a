#include "project_store/RegisterProjectStoreTypes.h"

#include <cstdint>
#include <string>

#include "platform/formats/Guid.h"
#include "platform/reflection/ModuleBuilder.h"
#include "platform/reflection/TypeOf.h"
#include "project_store/AssetLibrariesListAsset.h"
#include "project_store/AssetLibraryAsset.h"
#include "project_store/ImportStatus.h"
#include "project_store/PersistentRuntimeBinaryAsset.h"
#include "project_store/PersistentRuntimeTextAsset.h"
#include "project_store/RuntimeBinaryAsset.h"
#include "project_store/RuntimePrefab.h"
#include "project_store/RuntimeScene.h"
#include "project_store/RuntimeTextAsset.h"

namespace Arbelt::QvSL {
namespace {

constexpr const char* kNamespace = "Arbelt.QvSL";

// A hand-written record family, entered as the generated ones are: the generic definition "Name<TID>" and its
// members "Name<Int64>" and "Name<Guid>" over the object record of the same identifier type.
template <template <class> class Record>
void RegisterRecordFamily(Reflection::ModuleBuilder& module, const std::string& name) {
  const Reflection::TypeInfo& family = module.GenericDefinition(kNamespace, name + "<TID>", 1);
  module.Class<Record<std::int64_t>>(kNamespace, name + "<Int64>")
      .template Base<PersistentObject<std::int64_t>>()
      .GenericOf(family, {&Reflection::TypeOf<std::int64_t>()});
  module.Class<Record<Formats::Guid>>(kNamespace, name + "<Guid>")
      .template Base<PersistentObject<Formats::Guid>>()
      .GenericOf(family, {&Reflection::TypeOf<Formats::Guid>()});
}

}  // namespace

void RegisterProjectStoreTypes() {
  Reflection::ModuleBuilder module = Reflection::Registry::Module("Arbelt.QvSL");
  RegisterRecordFamily<PersistentRuntimeBinaryAsset>(module, "PersistentRuntimeBinaryAsset");
  RegisterRecordFamily<PersistentRuntimeTextAsset>(module, "PersistentRuntimeTextAsset");
  module.Component<AssetLibraryAsset, VornEngine::DataAsset>(kNamespace, "AssetLibraryAsset");
  module.Component<AssetLibrariesListAsset, VornEngine::DataAsset>(kNamespace, "AssetLibrariesListAsset");
  module.Component<RuntimePrefab, VornEngine::DataAsset>(kNamespace, "RuntimePrefab");
  module.Component<RuntimeScene, RuntimePrefab>(kNamespace, "RuntimeScene");
  module.Component<RuntimeTextAsset, VornEngine::DataAsset>(kNamespace, "RuntimeTextAsset");
  module.Component<RuntimeBinaryAsset, VornEngine::DataAsset>(kNamespace, "RuntimeBinaryAsset");
  module.Enum<ImportStatus>(kNamespace, "ImportStatus",
                            {{"None", ImportStatus::None},
                             {"New", ImportStatus::New},
                             {"Conflict", ImportStatus::Conflict},
                             {"Overwrite", ImportStatus::Overwrite}});
}

}  // namespace Arbelt::QvSL
