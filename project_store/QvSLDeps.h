#pragma once
// The store's dependency holder: a scene component that makes each service of the store on first demand and offers
// it through IOC as a fallback (answered only while nothing is registered for the type), and withdraws them when it
// is destroyed. Each getter is virtual, so a holder of another identifier type, or a test, can supply its own.
//
// QvSLDeps<TID> is the base; QvSLDeps<> (64-bit identifiers, the store with the library layer, also registered as
// the callback form IProject) and QvSLDepsGuids are the two holders. Init is the start-up hook: the first resolve of
// IProjectAsync or IProject then makes a "QvSL" object with a 64-bit holder. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/IMaterialUtil.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Delegate.h"
#include "platform/formats/Guid.h"
#include "project_store/AssetDB.h"
#include "project_store/IAssetBundleLoader.h"
#include "project_store/IIDGenerator.h"
#include "project_store/IPlayerPrefsStorage.h"
#include "project_store/IProject.h"
#include "project_store/IProjectAsyncState.h"
#include "project_store/IRuntimeSceneManager.h"
#include "project_store/ISerializer.h"
#include "project_store/IStorage.h"
#include "project_store/IStorageAsync.h"
#include "project_store/ProjectAsyncImpl64.h"
#include "project_store/ProjectAsyncState.h"
#include "project_store/base/IRuntimeShaderUtil.h"
#include "project_store/base/ITypeMap.h"
#include "project_store/base/IVornObjectFactory.h"

namespace Arbelt::QvSL {

template <class TID = void>
class QvSLDeps;
template <class TID>
class ProjectAsyncWrapper;

template <class TID>
class QvSLDeps : public VornEngine::ScriptBehaviour {
  static_assert(StoreID<TID>);

 public:
  ~QvSLDeps() override;

  // ---- Services, in slot order: each made on its first call and kept ----
  virtual IAssetBundleLoader* AssetBundleLoader();
  virtual QvCommon::IMaterialUtil* MaterialUtil();
  // The process's one description list (the start-up's fallback) when there is one: a second would read the
  // shader list again and answer with other objects.
  virtual IRuntimeShaderUtil* ShaderUtil();
  virtual ITypeMap<TID>* TypeMap();
  virtual IVornObjectFactory* ObjectFactory();
  virtual ISerializer* Serializer();
  // The callback form; made on first use, so the root's scratch folder is emptied only then.
  virtual IStorage<TID>* Storage();
  virtual IStorageAsync<TID>* StorageAsync();
  virtual IIDGenerator<TID>* IDGen() { return m_idGen.get(); }
  virtual IPlayerPrefsStorage* PlayerPrefs();
  // Each holder supplies its own.
  virtual IAssetDB<TID>* AssetDB() = 0;
  virtual IProjectAsyncState<TID>* ProjectAsyncState();
  // The callback form over the store when the store has the library layer, else none.
  virtual IProject* Project();
  virtual IRuntimeSceneManager* SceneManager();
  virtual ProjectAsyncImpl<TID>* ProjectAsync();

 protected:
  void OnCreate() override { AwakeOverride(); }
  void OnDestroy() override { OnDestroyOverride(); }
  // Registers the fallbacks (Init's two first taken away).
  virtual void AwakeOverride();
  // Disposes the store and its state, then takes the fallbacks away.
  virtual void OnDestroyOverride();

  // Registers a fallback that calls the getter (of this holder's class or a base) when resolved; it is taken away
  // with the others on destruction.
  template <class I, auto Getter>
  void AddFallback();

  std::shared_ptr<IIDGenerator<TID>> m_idGen;

 private:
  template <class I, auto Getter>
  I* Give();

  std::shared_ptr<IAssetBundleLoader> m_assetBundleLoader;
  std::shared_ptr<QvCommon::IMaterialUtil> m_materialUtil;
  std::shared_ptr<IRuntimeShaderUtil> m_shaderUtil;
  bool m_shaderUtilShared = false;
  std::shared_ptr<ITypeMap<TID>> m_typeMap;
  std::shared_ptr<IVornObjectFactory> m_objectFactory;
  std::shared_ptr<ISerializer> m_serializer;
  std::shared_ptr<IStorage<TID>> m_storage;
  std::shared_ptr<IStorageAsync<TID>> m_storageAsync;
  std::shared_ptr<IPlayerPrefsStorage> m_playerPrefs;
  std::shared_ptr<QvSL::ProjectAsyncState<TID>> m_projectAsyncState;
  std::shared_ptr<ProjectAsyncWrapper<TID>> m_project;
  std::shared_ptr<IRuntimeSceneManager> m_sceneManager;
  std::shared_ptr<ProjectAsyncImpl<TID>> m_projectAsync;
  // What the holder registered, to take exactly that away (a start-up fallback it found stays).
  std::vector<std::function<void()>> m_unregister;

 protected:
  // Keeps a disposed service for the rest of the process: operations that were running still end inside it (on
  // their next check after a storage answer), which may be frames after the holder is freed.
  static void Retire(std::shared_ptr<const void> service);
};

// The 64-bit holder: the store with the library layer, and beside the store's map the library-aware one that the
// callback-form records resolve as IAssetDB<> and IIDMap<>.
template <>
class QvSLDeps<void> : public QvSLDeps<std::int64_t> {
 public:
  // Object identifiers: bit 33 with the object's instance identifier as unsigned 32 bits.
  IAssetDB<std::int64_t>* AssetDB() override;
  QvSL::AssetDB<>* LegacyAssetDB();
  ProjectAsyncImpl<std::int64_t>* ProjectAsync() override;

  // The start-up hook, run at start-up and again after a 64-bit holder went: while
  // QvSLSettings::RuntimeInitializeOnLoad is on, the first resolve of IProjectAsync or IProject with no holder in the
  // scene makes the root "QvSL" (first sibling) with a holder and answers its service; later resolves reach the
  // holder's own fallbacks. Nothing while the setting is off, none once it has been turned off.
  static void Init();

 protected:
  void AwakeOverride() override;
  void OnDestroyOverride() override;

 private:
  std::shared_ptr<QvSL::AssetDB<std::int64_t>> m_assetDB;
  std::shared_ptr<QvSL::AssetDB<>> m_legacyAssetDB;
  // Last, so that it goes before the services it stands on.
  std::shared_ptr<ProjectAsyncImpl<>> m_projectAsync64;
};

// The Guid holder: a new Guid per object, a GuidGenerator, the store without the library layer (so no IProject).
class QvSLDepsGuids : public QvSLDeps<Formats::Guid> {
 public:
  QvSLDepsGuids();
  IAssetDB<Formats::Guid>* AssetDB() override;

 private:
  std::shared_ptr<QvSL::AssetDB<Formats::Guid>> m_assetDB;
};

// Turns the start-up hook off while enabled, for a scene that sets the store up itself.
class DisableQvSLInitialization : public VornEngine::ScriptBehaviour {
 protected:
  void OnEnable() override;
};

extern template class QvSLDeps<std::int64_t>;
extern template class QvSLDeps<Formats::Guid>;

}  // namespace Arbelt::QvSL
