/*
 * Puts the store's types into the reflection registry, so that they can be found by name and by
 * their generic definition. The one public function runs its body once: it starts the linked
 * libraries, opens the module builder and hands it to the helpers, which add to the same module. A
 * class with a form for each identifier type is entered as a definition plus closed members that
 * point back to it. Where a class names a base or interface from this module, that type is entered
 * on an earlier line. The scene markers go through a second builder for another module.
 */
#include "project_store/RegisterProjectStoreTypes.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "core/RegisterCoreTypes.h"
#include "platform/engine/RegisterEngineTypes.h"
#include "platform/formats/Guid.h"
#include "platform/formats/RegisterFormatsTypes.h"
#include "platform/graphics/RegisterGraphicsTypes.h"
#include "platform/physics/RegisterPhysicsTypes.h"
#include "platform/reflection/ModuleBuilder.h"
#include "platform/reflection/RegisterReflectionTypes.h"
#include "platform/reflection/TypeOf.h"
#include "project_store/AssetBundleInfo.h"
#include "project_store/AssetBundleItemInfo.h"
#include "project_store/AssetItem.h"
#include "project_store/AssetLibrariesListAsset.h"
#include "project_store/AssetLibraryAsset.h"
#include "project_store/base/BoxedScene.h"
#include "project_store/FilePathStorage.h"
#include "project_store/FileSystemStorageAsync.h"
#include "project_store/IPlayerPrefsStorage.h"
#include "project_store/ISerializer.h"
#include "project_store/IStorageAsync.h"
#include "project_store/ImportStatus.h"
#include "project_store/ImportAssetItem.h"
#include "project_store/LegacyAssetItem.h"
#include "project_store/NilContainer.h"
#include "project_store/PersistentRuntimeBinaryAsset.h"
#include "project_store/PersistentRuntimeTextAsset.h"
#include "project_store/PlayerPrefsStorage.h"
#include "project_store/PrefabPart.h"
#include "project_store/Preview.h"
#include "project_store/ProjectInfo.h"
#include "project_store/ProjectItem.h"
#include "project_store/ProtobufSerializer.h"
#include "project_store/Project.h"
#include "project_store/ProjectGuids.h"
#include "project_store/QvSLDeps.h"
#include "project_store/RuntimeBinaryAsset.h"
#include "project_store/RuntimePrefab.h"
#include "project_store/RuntimeScene.h"
#include "project_store/RuntimeShaderProfilesAsset.h"
#include "project_store/RuntimeShaderUtil.h"
#include "project_store/RuntimeTextAsset.h"
#include "project_store/TypeMapCreator.h"
#include "project_store/base/QvSLAdditive.h"
#include "project_store/base/QvSLIgnore.h"
#include "project_store/base/QvSLInclude.h"
#include "scene_view/base/RegisterSceneViewBaseTypes.h"
#include "serializer/base/RegisterSerializerBaseTypes.h"

namespace Arbelt::QvSL {
namespace {

// The namespace half of each registered name here, for the markers too, although they are entered
// in a different module.
constexpr const char* kNamespace = "Arbelt.QvSL";

// A hand-written record family, entered as the generated ones are: the generic definition "Name<TID>" and its
// members "Name<Int64>" and "Name<Guid>" over the object record of the same identifier type.
template <template <class> class Record>
void RegisterRecordFamily(Reflection::ModuleBuilder& module, const std::string& name) {
  // For "PersistentRuntimeTextAsset" this makes "PersistentRuntimeTextAsset<TID>", and the two
  // calls below add "PersistentRuntimeTextAsset<Int64>" and "PersistentRuntimeTextAsset<Guid>".
  // The definition comes first because both members need a reference to it.
  const Reflection::TypeInfo& family = module.GenericDefinition(kNamespace, name + "<TID>", 1);
  // RecordFamily reaches the definition through this Int64 member and throws when the member has
  // none, so the GenericOf link must not be dropped.
  module.Class<Record<std::int64_t>>(kNamespace, name + "<Int64>")
      .template Base<PersistentObject<std::int64_t>>()
      .GenericOf(family, {&Reflection::TypeOf<std::int64_t>()});
  // Base and type argument must use the same identifier type as the record: a Guid record over the
  // Int64 base would mix the two families.
  module.Class<Record<Formats::Guid>>(kNamespace, name + "<Guid>")
      .template Base<PersistentObject<Formats::Guid>>()
      .GenericOf(family, {&Reflection::TypeOf<Formats::Guid>()});
}

// The item and project records the record model reads and writes, so the serializer front can be asked for them by
// registry type: the tree's items, the thumbnails of both identifier types, the project and bundle records.
void RegisterProjectRecords(Reflection::ModuleBuilder& module) {
  // GenericOf takes its type arguments as pointers, so the two are fetched once and shared by the
  // item and preview families below.
  const Reflection::TypeInfo* int64Id = &Reflection::TypeOf<std::int64_t>();
  const Reflection::TypeInfo* guidId = &Reflection::TypeOf<Formats::Guid>();
  // Name and Self are what the project windows' rows bind to. A name the item refuses is not written: the windows
  // check a typed name when its edit ends and keep the old one.
  module.Class<ProjectItem>(kNamespace, "ProjectItem")
      .Property(
          "Name", [](const ProjectItem& item) { return item.Name().value_or(""); },
          [](ProjectItem& item, const std::string& name) {
            // A refused name raises no error, so a caller that needs to know must test the name
            // itself or read it back.
            if (ProjectItem::IsValidName(name)) item.SetName(name);
          })
      .Property("Self", [](const ProjectItem& item) {
        // The getter receives a const item while its readers get a mutable pointer, hence the
        // cast. An item that no shared pointer owns yields null here, where shared_from_this would
        // throw.
        return std::const_pointer_cast<ProjectItem>(item.weak_from_this().lock());
      });
  module.Class<LegacyAssetItem>(kNamespace, "LegacyAssetItem").Base<ProjectItem>();
  module.Class<ImportAssetItem>(kNamespace, "ImportAssetItem").Base<ProjectItem>();
  // The plain AssetItem is a class of its own and the base of both closed forms, so code holding
  // either form can treat it as AssetItem. The definition "AssetItem<TID>" on the next line is a
  // separate entry that carries no identifier type.
  module.Class<AssetItem<>>(kNamespace, "AssetItem").Base<ProjectItem>();
  const Reflection::TypeInfo& assets = module.GenericDefinition(kNamespace, "AssetItem<TID>", 1);
  module.Class<AssetItem<std::int64_t>>(kNamespace, "AssetItem<Int64>").Base<AssetItem<>>().GenericOf(assets, {int64Id});
  module.Class<AssetItem<Formats::Guid>>(kNamespace, "AssetItem<Guid>").Base<AssetItem<>>().GenericOf(assets, {guidId});
  // Same three-part layout as the asset items, except that the closed previews are entered without
  // naming the plain Preview as their base.
  module.Class<Preview<>>(kNamespace, "Preview");
  const Reflection::TypeInfo& previews = module.GenericDefinition(kNamespace, "Preview<TID>", 1);
  module.Class<Preview<std::int64_t>>(kNamespace, "Preview<Int64>").GenericOf(previews, {int64Id});
  module.Class<Preview<Formats::Guid>>(kNamespace, "Preview<Guid>").GenericOf(previews, {guidId});
  module.Class<ProjectInfo>(kNamespace, "ProjectInfo");
  module.Class<PrefabPart>(kNamespace, "PrefabPart");
  module.Class<AssetBundleItemInfo>(kNamespace, "AssetBundleItemInfo");
  module.Class<AssetBundleInfo>(kNamespace, "AssetBundleInfo");
}

// The task-form storage of both identifier types, each as its storage interface.
void RegisterStorages(Reflection::ModuleBuilder& module) {
  // Interface and implementation are two separate families. A closed storage is linked twice: to
  // its own definition by GenericOf, and to the interface of the same identifier type by
  // Implements.
  const Reflection::TypeInfo& interfaces = module.GenericDefinition(kNamespace, "IStorageAsync<TID>", 1);
  const Reflection::TypeInfo& storages = module.GenericDefinition(kNamespace, "FileSystemStorageAsync<TID>", 1);
  const Reflection::TypeInfo* int64Id = &Reflection::TypeOf<std::int64_t>();
  const Reflection::TypeInfo* guidId = &Reflection::TypeOf<Formats::Guid>();
  module.Interface<IStorageAsync<std::int64_t>>(kNamespace, "IStorageAsync<Int64>").GenericOf(interfaces, {int64Id});
  module.Interface<IStorageAsync<Formats::Guid>>(kNamespace, "IStorageAsync<Guid>").GenericOf(interfaces, {guidId});
  // The identifier type appears three times in this statement, in the class, the interface and the
  // argument list, and has to agree in each.
  module.Class<FileSystemStorageAsync<std::int64_t>>(kNamespace, "FileSystemStorageAsync<Int64>")
      .Implements<IStorageAsync<std::int64_t>>()
      .GenericOf(storages, {int64Id});
  module.Class<FileSystemStorageAsync<Formats::Guid>>(kNamespace, "FileSystemStorageAsync<Guid>")
      .Implements<IStorageAsync<Formats::Guid>>()
      .GenericOf(storages, {guidId});
}

}  // namespace

void RegisterProjectStoreTypes() {
  // The exchange sets the flag before any work is done and returns the old value: the first call
  // reads false and goes on, later ones read true and leave. A call that comes back here while the
  // libraries below are starting therefore returns at once instead of recursing.
  static bool registered = false;
  if (std::exchange(registered, true)) return;
  // The libraries go first because the entries below build on their types: DataAsset and
  // ScriptBehaviour serve as bases, and Guid as a type argument.
  VornEngine::RegisterEngineTypes();
  Reflection::RegisterReflectionTypes();
  Formats::RegisterFormatsTypes();
  VornEngine::RegisterGraphicsTypes();
  VornEngine::RegisterPhysicsTypes();
  Arbelt::QvCommon::RegisterSceneViewBaseTypes();
  Arbelt::QvCommon::RegisterCoreTypes();
  RegisterSerializerBaseTypes();
  Reflection::ModuleBuilder module = Reflection::Registry::Module("Arbelt.QvSL");
  // The record templates are passed without arguments; the helper closes them over both identifier
  // types itself.
  RegisterRecordFamily<PersistentRuntimeBinaryAsset>(module, "PersistentRuntimeBinaryAsset");
  RegisterRecordFamily<PersistentRuntimeTextAsset>(module, "PersistentRuntimeTextAsset");
  // Component takes the base as its second template argument, where Class names it in a chained
  // Base call. The asset types derive from DataAsset, the scene behaviours from ScriptBehaviour.
  module.Component<AssetLibraryAsset, VornEngine::DataAsset>(kNamespace, "AssetLibraryAsset");
  module.Component<AssetLibrariesListAsset, VornEngine::DataAsset>(kNamespace, "AssetLibrariesListAsset");
  module.Component<RuntimePrefab, VornEngine::DataAsset>(kNamespace, "RuntimePrefab");
  // Entered over RuntimePrefab rather than DataAsset, matching the C++ class, so a scene also
  // counts as a template. The prefab has to stay on the line before.
  module.Component<RuntimeScene, RuntimePrefab>(kNamespace, "RuntimeScene");
  module.Component<BoxedScene, VornEngine::DataAsset>(kNamespace, "BoxedScene");
  module.Component<RuntimeTextAsset, VornEngine::DataAsset>(kNamespace, "RuntimeTextAsset");
  module.Component<RuntimeBinaryAsset, VornEngine::DataAsset>(kNamespace, "RuntimeBinaryAsset");
  module.Component<RuntimeShaderProfilesAsset, VornEngine::DataAsset>(kNamespace, "RuntimeShaderProfilesAsset");
  module.Component<FilePathStorage, VornEngine::ScriptBehaviour>(kNamespace, "FilePathStorage");
  // The material records save a material property by property through the descriptions of the built-in shaders.
  RuntimeShaderProfilesAsset::RegisterBuiltinProfiles();
  // Installs a factory and loads nothing yet. The shader lookup reads the profile resource when it
  // is first asked for, by which time the line above has registered that resource.
  RuntimeShaderUtil::Register();
  // The names are written out by hand, so a value added to ImportStatus needs an entry here as
  // well.
  module.Enum<ImportStatus>(kNamespace, "ImportStatus",
                            {{"None", ImportStatus::None},
                             {"New", ImportStatus::New},
                             {"Conflict", ImportStatus::Conflict},
                             {"Overwrite", ImportStatus::Overwrite}});
  RegisterProjectRecords(module);
  module.Interface<ISerializer>(kNamespace, "ISerializer");
  module.Class<ProtobufSerializer>(kNamespace, "ProtobufSerializer").Implements<ISerializer>();
  module.Class<NilContainer>(kNamespace, "NilContainer");
  module.Interface<IPlayerPrefsStorage>(kNamespace, "IPlayerPrefsStorage");
  // The form with default template arguments is entered under the plain name, as are QvSLDeps and
  // Project further down; the Guid variants of those two are classes with names of their own.
  module.Class<PlayerPrefsStorage<>>(kNamespace, "PlayerPrefsStorage").Implements<IPlayerPrefsStorage>();
  RegisterStorages(module);
  module.Component<QvSLDeps<>, VornEngine::ScriptBehaviour>(kNamespace, "QvSLDeps");
  module.Component<QvSLDepsGuids, VornEngine::ScriptBehaviour>(kNamespace, "QvSLDepsGuids");
  module.Component<Project<>, VornEngine::ScriptBehaviour>(kNamespace, "Project");
  module.Component<ProjectGuids, VornEngine::ScriptBehaviour>(kNamespace, "ProjectGuids");
  module.Component<DisableQvSLInitialization, VornEngine::ScriptBehaviour>(kNamespace, "DisableQvSLInitialization");
  // The scene markers, in the module stored scenes name them by (the shell's, which was first to put them on
  // objects).
  Reflection::ModuleBuilder markers = Reflection::Registry::Module("Arbelt.QvCommon");
  // The builder decides the module, the first argument the namespace: these three are Arbelt.QvSL
  // types inside the Arbelt.QvCommon module.
  markers.Component<QvSLIgnore, VornEngine::ScriptBehaviour>(kNamespace, "QvSLIgnore");
  markers.Component<QvSLInclude, VornEngine::ScriptBehaviour>(kNamespace, "QvSLInclude");
  markers.Component<QvSLAdditive, VornEngine::ScriptBehaviour>(kNamespace, "QvSLAdditive");
  TypeMapCreator::Register();
}

}  // namespace Arbelt::QvSL
