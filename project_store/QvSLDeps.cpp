/*
 * Builds the store's services on demand and publishes them through IOC fallbacks, for a 64-bit and
 * a Guid holder. A resolve runs a fallback bound to the holder, which calls a getter, and the
 * getter fills its field on first use. Creation only registers; destruction disposes what was
 * made, withdraws the registrations and moves the services to a list that outlives the holder. Two
 * start-up fallbacks create a 64-bit holder when a project is first resolved; the holder replaces
 * them with its own, and its destruction puts them back.
 */
#include "project_store/QvSLDeps.h"

#include <memory>
#include <utility>

#include "core/IOC.h"
#include "core/StandardMaterialUtils.h"
#include "platform/engine/Find.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "project_store/AssetBundleLoader.h"
#include "project_store/FileSystemStorage.h"
#include "project_store/FileSystemStorageAsync.h"
#include "project_store/GuidGenerator.h"
#include "project_store/PlayerPrefsStorage.h"
#include "project_store/ProjectAsyncWrapper.h"
#include "project_store/ProtobufSerializer.h"
#include "project_store/RuntimeSceneManager.h"
#include "project_store/RuntimeShaderUtil.h"
#include "project_store/TypeMap.h"
#include "project_store/VornObjectFactory.h"
#include "project_store/base/QvSLIgnore.h"
#include "project_store/base/QvSLSettings.h"

namespace Arbelt::QvSL {

using QvCommon::IOC;

namespace {

// The service in the field, made on the first call.
template <class T, class I, class... Args>
I* Made(std::shared_ptr<I>& field, Args&&... args) {
  // The field owns the service and callers get a plain pointer. The arguments are evaluated at
  // every call but used only by the one that builds.
  if (!field) field = std::make_shared<T>(std::forward<Args>(args)...);
  return field.get();
}

}  // namespace

template <class TID>
QvSLDeps<TID>::~QvSLDeps() = default;

// ---- Services ----

template <class TID>
IAssetBundleLoader* QvSLDeps<TID>::AssetBundleLoader() {
  return Made<QvSL::AssetBundleLoader>(m_assetBundleLoader);
}

template <class TID>
QvCommon::IMaterialUtil* QvSLDeps<TID>::MaterialUtil() {
  return Made<QvCommon::StandardMaterialUtils>(m_materialUtil);
}

template <class TID>
IRuntimeShaderUtil* QvSLDeps<TID>::ShaderUtil() {
  // Goes through IOC each time, so the holder must not offer this getter there as well, or a
  // resolve could come back to itself. AwakeOverride keeps to that by registering it only while
  // the flag is false.
  if (m_shaderUtilShared) return IOC::Resolve<IRuntimeShaderUtil>();
  return Made<RuntimeShaderUtil>(m_shaderUtil);
}

template <class TID>
ITypeMap<TID>* QvSLDeps<TID>::TypeMap() {
  return Made<QvSL::TypeMap<TID>>(m_typeMap);
}

template <class TID>
IVornObjectFactory* QvSLDeps<TID>::ObjectFactory() {
  return Made<VornObjectFactory>(m_objectFactory);
}

template <class TID>
ISerializer* QvSLDeps<TID>::Serializer() {
  return Made<ProtobufSerializer>(m_serializer);
}

template <class TID>
IStorage<TID>* QvSLDeps<TID>::Storage() {
  return Made<FileSystemStorage<TID>>(m_storage);
}

template <class TID>
IStorageAsync<TID>* QvSLDeps<TID>::StorageAsync() {
  return Made<FileSystemStorageAsync<TID>>(m_storageAsync);
}

template <class TID>
IPlayerPrefsStorage* QvSLDeps<TID>::PlayerPrefs() {
  return Made<PlayerPrefsStorage<TID>>(m_playerPrefs);
}

template <class TID>
IProjectAsyncState<TID>* QvSLDeps<TID>::ProjectAsyncState() {
  return Made<QvSL::ProjectAsyncState<TID>>(m_projectAsyncState, SceneObject());
}

template <class TID>
IProject* QvSLDeps<TID>::Project() {
  if (!m_project) {
    // ProjectAsync is virtual and makes the store if needed, so asking for the callback form also
    // creates the store. Without the library layer the cast gives null, the field stays empty and
    // the next call tests again.
    auto* withLibraries = dynamic_cast<ProjectAsyncWithAssetLibraries<TID>*>(ProjectAsync());
    if (!withLibraries) return nullptr;
    m_project = std::make_shared<ProjectAsyncWrapper<TID>>(*withLibraries, SceneManager());
  }
  return m_project.get();
}

template <class TID>
IRuntimeSceneManager* QvSLDeps<TID>::SceneManager() {
  return Made<RuntimeSceneManager>(m_sceneManager);
}

template <class TID>
ProjectAsyncImpl<TID>* QvSLDeps<TID>::ProjectAsync() {
  // A holder that overrides this getter leaves m_projectAsync empty and has to dispose and retire
  // its own store.
  return Made<ProjectAsyncImpl<TID>>(m_projectAsync);
}

// ---- Registrations ----

namespace {

// Recovers the class that a getter pointer belongs to, so that Give can cast the holder to it.
template <class M>
struct GetterOf;
// For &QvSLDeps<>::LegacyAssetDB, C is QvSLDeps<void>, while the base getters give QvSLDeps<TID>.
template <class C, class R>
struct GetterOf<R (C::*)()> {
  using Holder = C;
};

}  // namespace

template <class TID>
template <class I, auto Getter>
I* QvSLDeps<TID>::Give() {
  // Give lives in the base but the getter may belong to a derived holder, hence the cast down; it
  // holds because a holder registers only getters of its own class or a base. A call through a
  // pointer to a virtual getter still reaches the override. The result converts to I, which lets
  // one getter serve several interfaces.
  return (static_cast<typename GetterOf<decltype(Getter)>::Holder*>(this)->*Getter)();
}

template <class TID>
template <class I, auto Getter>
void QvSLDeps<TID>::AddFallback() {
  // The binding holds a plain pointer to this holder, so it has to be withdrawn before the holder
  // is freed. The closure below keeps the same factory, so that exactly this registration is
  // removed.
  auto factory = IOC::Factory<I>::Bind(this, &QvSLDeps::Give<I, Getter>);
  IOC::RegisterFallback<I>(factory);
  m_unregister.push_back([factory] { IOC::UnregisterFallback<I>(factory); });
}

template <class TID>
void QvSLDeps<TID>::AwakeOverride() {
  using Self = QvSLDeps<TID>;
  // These name only the interface, not a factory, so they must run before this holder registers
  // its own fallbacks for the same two interfaces below.
  IOC::UnregisterFallback<IProject>();
  IOC::UnregisterFallback<IProjectAsync>();
  AddFallback<IAssetBundleLoader, &Self::AssetBundleLoader>();
  AddFallback<ITypeMap<TID>, &Self::TypeMap>();
  AddFallback<IVornObjectFactory, &Self::ObjectFactory>();
  AddFallback<ISerializer, &Self::Serializer>();
  AddFallback<IStorage<TID>, &Self::Storage>();
  AddFallback<IStorageAsync<TID>, &Self::StorageAsync>();
  AddFallback<IIDGenerator<TID>, &Self::IDGen>();
  // This and the next line share one getter, so both interfaces resolve to the same map and see
  // the same identifiers.
  AddFallback<IAssetDB<TID>, &Self::AssetDB>();
  AddFallback<IIDMap<TID>, &Self::AssetDB>();
  AddFallback<IProjectAsyncState<TID>, &Self::ProjectAsyncState>();
  AddFallback<IRuntimeSceneManager, &Self::SceneManager>();
  AddFallback<IProjectAsync, &Self::ProjectAsync>();
  // The store has the library layer or it has not: the answer is the store's own kind, not a stand-in.
  auto withLibraries = IOC::Factory<IProjectAsyncWithAssetLibraries>::FromLambda([this] {
    return dynamic_cast<IProjectAsyncWithAssetLibraries*>(ProjectAsync());
  });
  IOC::RegisterFallback<IProjectAsyncWithAssetLibraries>(withLibraries);
  m_unregister.push_back([withLibraries] { IOC::UnregisterFallback<IProjectAsyncWithAssetLibraries>(withLibraries); });
  AddFallback<IProject, &Self::Project>();
  // The start-up's description list stays the one every record reads; the holder answers it rather than build a
  // second.
  m_shaderUtilShared = IOC::IsRegistered<IRuntimeShaderUtil>() || IOC::IsFallbackRegistered<IRuntimeShaderUtil>();
  // The flag is worked out before this registration; afterwards the holder would find its own
  // fallback and take it for a shared one.
  if (!m_shaderUtilShared) AddFallback<IRuntimeShaderUtil, &Self::ShaderUtil>();
  AddFallback<QvCommon::IMaterialUtil, &Self::MaterialUtil>();
  AddFallback<IPlayerPrefsStorage, &Self::PlayerPrefs>();
}

template <class TID>
void QvSLDeps<TID>::OnDestroyOverride() {
  // The fields are read directly, because the getters would create a missing service just to
  // dispose it. The fallbacks are still registered while the Dispose calls run.
  if (m_project) m_project->Dispose();
  if (m_projectAsync) m_projectAsync->Dispose();
  if (m_projectAsyncState) m_projectAsyncState->Dispose();
  for (const std::function<void()>& unregister : m_unregister) unregister();
  m_unregister.clear();
  // Each entry is a second owner beside the field, so the service survives when the holder's
  // fields go. The void pointer lets unrelated types share one list and still keeps each one's own
  // deleter. Services never asked for are null and skipped.
  for (std::shared_ptr<const void> service :
       {std::shared_ptr<const void>(m_assetBundleLoader), std::shared_ptr<const void>(m_materialUtil),
        std::shared_ptr<const void>(m_shaderUtil), std::shared_ptr<const void>(m_typeMap),
        std::shared_ptr<const void>(m_objectFactory), std::shared_ptr<const void>(m_serializer),
        std::shared_ptr<const void>(m_storage), std::shared_ptr<const void>(m_storageAsync),
        std::shared_ptr<const void>(m_idGen),
        std::shared_ptr<const void>(m_playerPrefs), std::shared_ptr<const void>(m_projectAsyncState),
        std::shared_ptr<const void>(m_project),
        std::shared_ptr<const void>(m_sceneManager), std::shared_ptr<const void>(m_projectAsync)}) {
    if (service) Retire(std::move(service));
  }
}

template <class TID>
void QvSLDeps<TID>::Retire(std::shared_ptr<const void> service) {
  // Never freed, so never torn down after the engine that the services stand on.
  static auto* retired = new std::vector<std::shared_ptr<const void>>();
  retired->push_back(std::move(service));
}

// The member templates are defined in this source, so another identifier type needs its own line
// here and a matching extern line in the header.
template class QvSLDeps<std::int64_t>;
template class QvSLDeps<Formats::Guid>;

// ---- The 64-bit holder ----

IAssetDB<std::int64_t>* QvSLDeps<>::AssetDB() {
  // The cast to 32 unsigned bits stops sign extension: an instance identifier of -2 becomes
  // 4294967294 and leaves the upper half to the mask, where a sign-extended -2 would set all the
  // upper bits and hide it.
  return Made<QvSL::AssetDB<std::int64_t>>(m_assetDB, [](VornEngine::Object* object) {
    return QvSL::AssetDB<>::m_instanceIDMask | static_cast<std::uint32_t>(object->InstanceId());
  });
}

// A separate map from the one AssetDB gives: IAssetDB<> and IIDMap<> resolve here, the
// std::int64_t forms there.
QvSL::AssetDB<>* QvSLDeps<>::LegacyAssetDB() {
  return Made<QvSL::AssetDB<>>(m_legacyAssetDB);
}

ProjectAsyncImpl<std::int64_t>* QvSLDeps<>::ProjectAsync() {
  return Made<ProjectAsyncImpl<>>(m_projectAsync64);
}

void QvSLDeps<>::AwakeOverride() {
  // The base registers the common set, and its virtual getters already reach this class's AssetDB
  // and ProjectAsync; only the two library-aware interfaces are left to add.
  QvSLDeps<std::int64_t>::AwakeOverride();
  AddFallback<IAssetDB<>, &QvSLDeps<>::LegacyAssetDB>();
  AddFallback<IIDMap<>, &QvSLDeps<>::LegacyAssetDB>();
}

void QvSLDeps<>::OnDestroyOverride() {
  // The base disposes only its own m_projectAsync, which this holder never fills, so the store is
  // disposed here.
  if (m_projectAsync64) m_projectAsync64->Dispose();
  QvSLDeps<std::int64_t>::OnDestroyOverride();
  // The base retires just the fields it declares, so the three declared in this class are handed
  // over here.
  for (std::shared_ptr<const void> service : {std::shared_ptr<const void>(m_assetDB),
                                              std::shared_ptr<const void>(m_legacyAssetDB),
                                              std::shared_ptr<const void>(m_projectAsync64)}) {
    if (service) Retire(std::move(service));
  }
  // Last, once the base has withdrawn this holder's fallbacks, so that the start-up pair takes the
  // free places and a later resolve can make a new holder.
  Init();
}

namespace {

// Either kind counts: a Guid holder in the scene also keeps the start-up fallback from making a
// 64-bit one beside it.
bool HolderInScene() {
  return VornEngine::FindFirst<QvSLDeps<std::int64_t>>(true) || VornEngine::FindFirst<QvSLDeps<Formats::Guid>>(true);
}

// One start-up fallback: makes the holder on its first call and remembers what it answered.
template <class I>
void RegisterStartupFallback(I* (*of)(QvSLDeps<>&)) {
  // A shared slot, so that the function and the local copy it takes while running see the same
  // answer.
  auto remembered = std::make_shared<I*>(nullptr);
  IOC::RegisterFallback<I>(IOC::Factory<I>::FromLambda([remembered, of]() -> I* {
    // Read at each resolve, so turning the setting off also silences a fallback that is already
    // registered.
    if (!QvSLSettings::RuntimeInitializeOnLoad) return nullptr;
    // The new holder takes this fallback away, and this function with it, while it runs: it goes on with copies.
    std::shared_ptr<I*> value = remembered;
    auto give = of;
    // With a holder already in the scene and nothing remembered, the answer is null and the scene
    // is searched again at the next resolve.
    if (!*value && !HolderInScene()) {
      VornEngine::SceneObject* object = VornEngine::SceneObject::Create("QvSL");
      object->Transform()->SetSiblingIndex(0);
      // Neither saved with the scene nor cleared with it: clearing it would dispose the store it holds, in the
      // middle of the open that clears the scene.
      object->AddComponent<QvSLIgnore>();
      *value = give(*object->AddComponent<QvSLDeps<>>());
    }
    return *value;
  }));
}

}  // namespace

void QvSLDeps<>::Init() {
  if (!QvSLSettings::RuntimeInitializeOnLoad) return;
  // The return type is spelled out because a lambda converts to a function pointer only when the
  // types match exactly, and ProjectAsync returns the concrete store. Whichever of the two
  // fallbacks is resolved first makes the holder, which then removes both.
  RegisterStartupFallback<IProjectAsync>([](QvSLDeps<>& holder) -> IProjectAsync* { return holder.ProjectAsync(); });
  RegisterStartupFallback<IProject>([](QvSLDeps<>& holder) { return holder.Project(); });
}

// ---- The Guid holder ----

QvSLDepsGuids::QvSLDepsGuids() { m_idGen = std::make_shared<GuidGenerator>(); }

// Each call of the function gives a different Guid, even for the same object, so unlike the 64-bit
// form the identifier cannot be worked out again from the object.
IAssetDB<Formats::Guid>* QvSLDepsGuids::AssetDB() {
  return Made<QvSL::AssetDB<Formats::Guid>>(m_assetDB, [](VornEngine::Object*) { return Formats::Guid::NewGuid(); });
}

void DisableQvSLInitialization::OnEnable() { QvSLSettings::RuntimeInitializeOnLoad = false; }

}  // namespace Arbelt::QvSL
