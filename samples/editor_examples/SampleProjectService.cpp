#include "samples/editor_examples/SampleProjectService.h"

#include <cstdint>
#include <string>

#include "core/IOC.h"
#include "platform/engine/AppFolders.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "project_store/AssetDB.h"
#include "project_store/FileSystemStorageAsync.h"
#include "project_store/ProjectAsyncImpl64.h"
#include "project_store/ProjectAsyncState.h"
#include "project_store/ProtobufSerializer.h"
#include "project_store/RuntimeSceneManager.h"
#include "project_store/TypeMap.h"
#include "project_store/VornObjectFactory.h"
#include "project_store/base/QvSLIgnore.h"

namespace Tavrin::Samples {

namespace QvSL = Arbelt::QvSL;
using Arbelt::QvCommon::IOC;
using Id = std::int64_t;

namespace {

std::shared_ptr<QvSL::ISerializer> ProcessSerializer() {
  static const std::shared_ptr<QvSL::ISerializer> serializer = std::make_shared<QvSL::ProtobufSerializer>();
  return serializer;
}

// The store and what it resolves, in the order they must be made: the serializer before the storage, the storage,
// state, scene manager and factory before the store; the type map and identifier map are found on first use.
class SampleStore {
 public:
  SampleStore() {
    IOC::Register<QvSL::ISerializer>(m_serializer);
    // The storage adds no separator to the root it is given; the folder is made by the first project's creation.
    m_storage = std::make_unique<QvSL::FileSystemStorageAsync<Id>>(SampleProjectsFolder().string() + "/");
    // Clearing the scene for another project keeps the store's own object, the parent of its templates.
    m_owner = VornEngine::SceneObject::Create("SampleProjectStore");
    m_owner->AddComponent<QvSL::QvSLIgnore>();
    m_state = std::make_unique<QvSL::ProjectAsyncState<Id>>(m_owner.Get());
    m_typeMap = std::make_shared<QvSL::TypeMap<Id>>();
    IOC::Register<QvSL::IStorageAsync<Id>>(m_storage.get());
    IOC::Register<QvSL::IProjectAsyncState<Id>>(m_state.get());
    IOC::Register<QvSL::IRuntimeSceneManager>(&m_scenes);
    IOC::Register<QvSL::IAssetDB<Id>>(&m_db);
    IOC::Register<QvSL::IVornObjectFactory>(&m_factory);
    IOC::Register<QvSL::ITypeMap<Id>>(m_typeMap);
    project = std::make_shared<QvSL::ProjectAsyncImpl<>>();
  }
  // Gives the services back and disposes the store; the objects stay until the store is freed.
  void Retire() {
    project->Dispose();
    IOC::Unregister<QvSL::ITypeMap<Id>>(m_typeMap);
    IOC::Unregister<QvSL::IVornObjectFactory>(&m_factory);
    IOC::Unregister<QvSL::IAssetDB<Id>>(&m_db);
    IOC::Unregister<QvSL::IRuntimeSceneManager>(&m_scenes);
    IOC::Unregister<QvSL::IProjectAsyncState<Id>>(m_state.get());
    IOC::Unregister<QvSL::IStorageAsync<Id>>(m_storage.get());
    IOC::Unregister<QvSL::ISerializer>(m_serializer);
    m_state->Dispose();
    if (m_owner) VornEngine::Object::Destroy(m_owner.Get());
  }
  // The store's open or save of the scene that goes may still be writing the project the new one opens.
  void WaitForFileWork() const { m_storage->WaitForFileWork(); }
  SampleStore(const SampleStore&) = delete;
  SampleStore& operator=(const SampleStore&) = delete;

  std::shared_ptr<QvSL::ProjectAsyncImpl<>> project;

 private:
  // The storage's reads and writes on the thread pool hold the serializer, and may end after the store went.
  std::shared_ptr<QvSL::ISerializer> m_serializer = ProcessSerializer();
  std::unique_ptr<QvSL::FileSystemStorageAsync<Id>> m_storage;
  VornEngine::Ref<VornEngine::SceneObject> m_owner;
  std::unique_ptr<QvSL::ProjectAsyncState<Id>> m_state;
  QvSL::RuntimeSceneManager m_scenes;
  QvSL::AssetDB<> m_db;
  QvSL::VornObjectFactory m_factory;
  std::shared_ptr<QvSL::TypeMap<Id>> m_typeMap;
};

}  // namespace

std::filesystem::path SampleProjectsFolder() { return VornEngine::AppFolders::ResolveDataFolder() / "SampleProjects"; }

RetiredSampleStores::~RetiredSampleStores() = default;

std::shared_ptr<QvSL::IProjectAsync> CreateSampleProjectService() {
  // Made while the engine runs, so a store let go while the engine tears down still finds it, or finds it gone.
  static VornEngine::Ref<RetiredSampleStores> retired;
  if (!retired) retired = VornEngine::DataAsset::Create<RetiredSampleStores>();
  // Every earlier store not yet freed: held by the scene being left, or kept retired with work still on the pool.
  static std::vector<std::weak_ptr<SampleStore>> earlier;
  std::erase_if(earlier, [](const std::weak_ptr<SampleStore>& store) { return store.expired(); });
  for (const std::weak_ptr<SampleStore>& weak : earlier)
    if (const std::shared_ptr<SampleStore> store = weak.lock()) store->WaitForFileWork();
  auto store = std::make_shared<SampleStore>();
  earlier.push_back(store);
  QvSL::IProjectAsync* project = store->project.get();
  return std::shared_ptr<QvSL::IProjectAsync>(project, [store](QvSL::IProjectAsync*) mutable {
    store->Retire();
    if (retired) retired->stores.push_back(std::move(store));
  });
}

}  // namespace Tavrin::Samples
