#pragma once
// The task-form store over the real storage on the fixture's data folder, with its state, scene manager and
// identifier map registered: ProjectAsyncImpl<> for 64-bit identifiers, ProjectAsyncImpl<Guid> for Guids. The
// store's OnAssetBundleInfoLoaded runs the test's hook (the moment between reading the project record and its
// tree), and the test's events are recorded as text in raising order.

#include <fmt/format.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/IOC.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/SceneObject.h"
#include "project_store/AssetDB.h"
#include "project_store/PersistentRuntimeTextAsset.h"
#include "project_store/ProjectAsyncImpl64.h"
#include "project_store/ProjectAsyncState.h"
#include "project_store/RegisterProjectStoreTypes.h"
#include "project_store/RuntimeSceneManager.h"
#include "project_store/RuntimeTextAsset.h"
#include "project_store/base/QvSLIgnore.h"
#include "project_store/tests/AssetDBFixture.h"
#include "project_store/tests/StorageFixture.h"

namespace Arbelt::QvSL::StorageTesting {

template <class TID>
struct StoreOf {
  using type = ProjectAsyncImpl<TID>;
};
template <>
struct StoreOf<std::int64_t> {
  using type = ProjectAsyncImpl<>;
};

template <class Base>
class HookedStore final : public Base {
 public:
  std::function<void()> afterProjectRecord;
  void OnAssetBundleInfoLoaded(const std::vector<std::shared_ptr<AssetBundleInfo>>& bundles) override {
    if (afterProjectRecord) afterProjectRecord();
    Base::OnAssetBundleInfoLoaded(bundles);
  }
};

template <class TID>
class ProjectAsyncTest : public StorageTest<TID> {
 protected:
  using Store = HookedStore<typename StoreOf<TID>::type>;

  void SetUp() override {
    StorageTest<TID>::SetUp();
    RegisterProjectStoreTypes();
    // The set-up's own object is never cleared with the scene.
    owner = VornEngine::SceneObject::Create("QvSL");
    owner->AddComponent<QvSLIgnore>();
    state = std::make_unique<ProjectAsyncState<TID>>(owner);
    QvCommon::IOC::Register<IStorageAsync<TID>>(this->storage.get());
    QvCommon::IOC::Register<IProjectAsyncState<TID>>(state.get());
    QvCommon::IOC::Register<IRuntimeSceneManager>(&scenes);
    QvCommon::IOC::Register<IAssetDB<TID>>(&db);
    store = std::make_unique<Store>();
  }
  void TearDown() override {
    store->Dispose();
    store.reset();
    QvCommon::IOC::Unregister<IAssetDB<TID>>(&db);
    QvCommon::IOC::Unregister<IRuntimeSceneManager>(&scenes);
    QvCommon::IOC::Unregister<IProjectAsyncState<TID>>(state.get());
    QvCommon::IOC::Unregister<IStorageAsync<TID>>(this->storage.get());
    state->Dispose();
    state.reset();
    StorageTest<TID>::TearDown();
  }

  // Records every project-level, lock and unload event as "Name payload".
  void RecordEvents() {
    IProjectEvents& e = store->Events();
    auto names = [](const TwoNames& pair) { return pair.first + "," + pair.second; };
    Record(e.Locked(), "Locked", [](const auto&) { return std::string(); });
    Record(e.Released(), "Released", [](const auto&) { return std::string(); });
    Record(e.GetProjectsCompleted(), "GetProjects", [](const ProjectEventArgs<std::vector<std::shared_ptr<ProjectInfo>>>& a) {
      return std::to_string(a.Payload.size());
    });
    Record(e.CreateProjectCompleted(), "Create", [](const auto& a) { return a.Payload->Name.value_or("?"); });
    Record(e.CopyProjectCompleted(), "Copy", [names](const auto& a) { return names(a.Payload); });
    Record(e.DeleteProjectCompleted(), "Delete", [](const auto& a) { return a.Payload; });
    Record(e.ExportProjectCompleted(), "Export", [names](const auto& a) { return names(a.Payload); });
    Record(e.ImportProjectCompleted(), "Import", [names](const auto& a) { return names(a.Payload); });
    Record(e.OpenProjectCompleted(), "Open", [](const auto& a) { return a.Payload->Name.value_or("?"); });
    Record(e.CloseProjectCompleted(), "Close", [](const auto& a) { return a.Payload; });
    Record(e.UnloadCompleted(), "Unload", [](const auto& a) { return std::to_string(a.Payload.size()); });
    Record(e.UnloadAllCompleted(), "UnloadAll", [](const auto&) { return std::string(); });
  }
  std::vector<std::string> TakeEvents() { return std::exchange(events, {}); }

  // A text asset of the project, with its record saved.
  std::shared_ptr<AssetItem<TID>> SaveAsset(const std::string& project, const std::string& folder,
                                            const std::string& name, int number,
                                            std::optional<std::vector<TID>> embedded = std::nullopt) {
    auto item = TextItem(name, number);
    item->EmbeddedIDs = std::move(embedded);
    auto record = std::make_shared<PersistentRuntimeTextAsset<TID>>();
    record->Text = name;
    auto info = this->Await(this->storage->GetOrCreateProjectAsync(project, {})).first;
    const std::string path = folder.empty() ? "/Assets" : "/Assets/" + folder;
    Files::CreateDirectory(this->P(project) + path);
    this->Await(this->storage->SaveAsync(project, {path}, {item}, {record}, info, false, {}));
    return item;
  }
  // A text asset item whose identifier is Id(number), the identifier the map's objects are registered under.
  std::shared_ptr<AssetItem<TID>> TextItem(const std::string& name, int number) {
    auto item = this->Asset(name, ".txt", 0);
    item->ID = TestIds::Id<TID>(number);
    return item;
  }
  // A project object registered with the identifier map under the number's identifier.
  RuntimeTextAsset* Loaded(int number) {
    auto* object = VornEngine::DataAsset::Create<RuntimeTextAsset>();
    db.RegisterDynamicResource(TestIds::Id<TID>(number), object);
    return object;
  }

  VornEngine::SceneObject* owner = nullptr;
  std::unique_ptr<ProjectAsyncState<TID>> state;
  RuntimeSceneManager scenes;
  AssetDB<TID> db{[](VornEngine::Object*) { return TestIds::Id<TID>(99); }};
  std::unique_ptr<Store> store;
  std::vector<std::string> events;

 private:
  template <class P, class Describe>
  void Record(ProjectEvent<P>& event, std::string name, Describe describe) {
    (void)event.Subscribe([this, name = std::move(name), describe](IProjectAsync*, const ProjectEventArgs<P>& args) {
      const std::string text = describe(args);
      events.push_back(text.empty() ? name : name + " " + text);
    });
  }
};

}  // namespace Arbelt::QvSL::StorageTesting
