// The task-form store's own work on its save and load roads and its deep dependency walk, the storage replaced by
// one that answers at once. Bars: saving 1,000 materials into one folder under 50 ms; loading them back after
// reopening the project under 50 ms; FindDeepDependencies over a hierarchy of 10,000 objects sharing 100 materials
// and their 100 textures under 100 ms.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/IOC.h"
#include "platform/engine/SceneObject.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/Shader.h"
#include "platform/graphics/Texture2D.h"
#include "project_store/AssetDB.h"
#include "project_store/ProjectAsyncImpl64.h"
#include "project_store/ProjectAsyncState.h"
#include "project_store/ProtobufSerializer.h"
#include "project_store/ResourceIDs.h"
#include "project_store/RuntimeSceneManager.h"
#include "project_store/TypeMap.h"
#include "project_store/VornObjectFactory.h"
#include "project_store/bench/InstantStorage.h"
#include "project_store/bench/StoreBench.h"
#include "testing/bench_support/BenchEngine.h"

namespace {

using namespace Arbelt::QvSL;
using Arbelt::QvCommon::IOC;
using Id = std::int64_t;
using Tavrin::Testing::BenchEngine;

using Bench::RegisterStoreTypes;
using Bench::Wait;

void Require(bool done, const char* what) {
  if (!done) throw std::runtime_error(what);
}

// The 64-bit store over the instant storage, with every service it resolves registered, and the project open.
struct RoadsBench {
  RoadsBench() : engine(RegisterStoreTypes) {
    IOC::Register<ISerializer>(serializer);
    IOC::Register<IVornObjectFactory>(&factory);
    IOC::Register<IStorageAsync<Id>>(&storage);
    IOC::Register<IProjectAsyncState<Id>>(&state);
    IOC::Register<IRuntimeSceneManager>(&scenes);
    IOC::Register<IAssetDB<Id>>(&db);
    store = std::make_unique<ProjectAsyncImpl<>>();
    IOC::Register<ITypeMap<Id>>(typeMap);
    Open();
  }
  ~RoadsBench() {
    store->Dispose();
    store.reset();
    IOC::Unregister<ITypeMap<Id>>(typeMap);
    IOC::Unregister<IAssetDB<Id>>(&db);
    IOC::Unregister<IRuntimeSceneManager>(&scenes);
    IOC::Unregister<IProjectAsyncState<Id>>(&state);
    IOC::Unregister<IStorageAsync<Id>>(&storage);
    IOC::Unregister<IVornObjectFactory>(&factory);
    IOC::Unregister<ISerializer>(serializer);
    state.Dispose();
    for (VornEngine::Object* object : made) VornEngine::Object::DestroyImmediate(object);
  }
  void Open() { (void)Wait(store->OpenProjectAsync("Bench", OpenProjectFlags::Default, {})); }
  void Reopen() {
    Wait(store->CloseProjectAsync({}));
    Open();
  }
  ProjectItems Save(const ProjectItem::Ptr& folder, const VornObjects& objects) {
    return Wait(store->SaveAsync({folder}, {}, objects, std::nullopt, false, {}));
  }
  // Materials of distinct names, each with a texture of its own, as a palette of one project has them.
  std::vector<VornEngine::Material*> Materials(int count) {
    std::vector<VornEngine::Material*> materials;
    for (int i = 0; i < count; ++i) {
      auto* texture = VornEngine::Texture2D::Create(2, 2);
      texture->SetName("Grain" + std::to_string(i));
      auto* material = VornEngine::Material::Create(VornEngine::Shader::Find("Standard"));
      material->SetName("Wood" + std::to_string(i));
      material->SetTexture("_MainTex", texture);
      made.push_back(texture);
      made.push_back(material);
      materials.push_back(material);
    }
    return materials;
  }

  BenchEngine engine;
  std::shared_ptr<ISerializer> serializer = std::make_shared<ProtobufSerializer>();
  VornObjectFactory factory;
  Bench::InstantStorage storage;
  ProjectAsyncState<Id> state{VornEngine::SceneObject::Create("QvSL")};
  RuntimeSceneManager scenes;
  AssetDB<Id> db{CreateInstanceID};
  std::shared_ptr<TypeMap<Id>> typeMap = std::make_shared<TypeMap<Id>>();
  std::unique_ptr<ProjectAsyncImpl<>> store;
  std::vector<VornEngine::Object*> made;
};

VornObjects AsObjects(const std::vector<VornEngine::Material*>& materials) {
  return VornObjects(materials.begin(), materials.end());
}

void SaveMaterials1000(benchmark::State& state) {
  RoadsBench bench;
  const VornObjects materials = AsObjects(bench.Materials(1000));
  int run = 0;
  for (auto _ : state) {
    // A fresh folder each run: saved objects stay unmapped, so every run saves 1,000 new assets.
    state.PauseTiming();
    ProjectItem::Ptr folder = bench.store->RootFolder()->GetOrCreateFolder("Run" + std::to_string(run++));
    state.ResumeTiming();
    const ProjectItems items = bench.Save(folder, materials);
    Require(items.size() == 1000 && folder->Children && folder->Children->size() == 1000, "not every material saved");
  }
  Require(bench.storage.saved == 1000u * static_cast<std::size_t>(run), "the storage was not handed every item");
  state.SetLabel("the road with an instant storage; bar < 50 ms");
}
BENCHMARK(SaveMaterials1000)->Unit(benchmark::kMillisecond);

void LoadMaterials1000(benchmark::State& state) {
  RoadsBench bench;
  (void)bench.Save(bench.store->RootFolder()->GetOrCreateFolder("Wood"), AsObjects(bench.Materials(1000)));
  for (auto _ : state) {
    // Reopening unregisters what the last run loaded, so every run reads and makes all 1,000 again.
    state.PauseTiming();
    bench.Reopen();
    ProjectItem::Ptr folder = bench.store->RootFolder()->GetOrCreateFolder("Wood");
    const ProjectItems items = *folder->Children;
    const std::size_t readBefore = bench.storage.loaded;
    state.ResumeTiming();
    const VornObjects loaded = Wait(bench.store->LoadAsync(items, {}));
    state.PauseTiming();
    std::size_t materials = 0;
    for (const auto& object : loaded) materials += dynamic_cast<VornEngine::Material*>(object.Get()) ? 1 : 0;
    Require(items.size() == 1000 && materials == 1000, "not every material loaded");
    Require(bench.storage.loaded - readBefore == 1000, "the records were not read");
    state.ResumeTiming();
  }
  state.SetLabel("the road with an instant storage, after reopening; bar < 50 ms");
}
BENCHMARK(LoadMaterials1000)->Unit(benchmark::kMillisecond);

void FindDeepDependencies10000(benchmark::State& state) {
  RoadsBench bench;
  const std::vector<VornEngine::Material*> materials = bench.Materials(100);
  // 100 branches of 99 leaves under one root: 10,000 objects, each rendering with one of the shared materials.
  auto* root = VornEngine::SceneObject::Create("Town");
  bench.made.push_back(root);
  int rendered = 0;
  const auto render = [&](VornEngine::SceneObject* object) {
    object->AddComponent<VornEngine::MeshRenderer>()->SetSharedMaterial(materials[rendered++ % materials.size()]);
  };
  render(root);
  for (int b = 0; b < 100; ++b) {
    auto* branch = VornEngine::SceneObject::Create("Street" + std::to_string(b));
    branch->Transform()->SetParent(root->Transform(), false);
    render(branch);
    for (int l = 0; l < 99 && rendered < 10000; ++l) {
      auto* leaf = VornEngine::SceneObject::Create("House" + std::to_string(l));
      leaf->Transform()->SetParent(branch->Transform(), false);
      render(leaf);
    }
  }
  Require(rendered == 10000, "the hierarchy is not 10,000 objects");
  IProjectUtils& utils = bench.store->Utils();
  for (auto _ : state) {
    const VornObjects found = utils.FindDeepDependencies(root);
    // The 100 materials, their 100 textures and the shader they share.
    Require(found.size() == 201, "the walk did not find every material and texture");
  }
  state.SetLabel("bar < 100 ms");
}
BENCHMARK(FindDeepDependencies10000)->Unit(benchmark::kMillisecond);

}  // namespace
