#include "project_store/RegisterProjectStoreTypes.h"

#include <cstdint>

#include "platform/reflection/ModuleBuilder.h"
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

void RegisterProjectStoreTypes() {
  constexpr const char* kNamespace = "Arbelt.QvSL";
  using Id = std::int64_t;
  Reflection::ModuleBuilder module = Reflection::Registry::Module("Arbelt.QvSL");
  module.Class<PersistentRuntimeBinaryAsset<Id>>(kNamespace, "PersistentRuntimeBinaryAsset<Int64>");
  module.Class<PersistentRuntimeTextAsset<Id>>(kNamespace, "PersistentRuntimeTextAsset<Int64>");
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
