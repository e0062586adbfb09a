// The file-system storage against plain loops doing the same file work with Files and the serializer directly: what
// the storage's path checks, thread-pool hop and record handling add. Bars: opening a project of 10,000 assets in
// 100 folders within 1.5x of the plain loop and under 1 s; saving 1,000 small assets with thumbnails within 1.5x of
// writing the same 3,000 files atomically; loading them within 1.5x of reading them directly. The task-form store
// over it: its open of that project within 10 ms of the storage's reads and under 1.2 s, and 1,000,000 identifiers
// from the counter under 20 ms; listing a folder of 10,000 assets with thumbnails under 300 ms; duplicating a
// folder of 1,000 materials under 2 s.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/IOC.h"
#include "platform/device/Files.h"
#include "platform/engine/AppFolders.h"
#include "platform/reflection/TypeOf.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/Resources.h"
#include "project_store/AssetDB.h"
#include "project_store/AssetLibrariesListAsset.h"
#include "project_store/AssetLibraryAsset.h"
#include "project_store/RuntimeTextAsset.h"
#include "project_store/FileSystemStorageAsync.h"
#include "project_store/ProjectAsyncImpl64.h"
#include "project_store/ProjectAsyncState.h"
#include "project_store/Preview.h"
#include "project_store/TypeMap.h"
#include "project_store/VornObjectFactory.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Shader.h"
#include "project_store/ResourceIDs.h"
#include "project_store/RuntimeSceneManager.h"
#include "project_store/ProtobufSerializer.h"
#include "serializer/base/PersistentObject.h"
#include "project_store/bench/StoreBench.h"
#include "testing/bench_support/BenchEngine.h"

namespace {

using namespace Arbelt::QvSL;
using Device::Files;
using Id = std::int64_t;
using Tavrin::Testing::BenchEngine;

using Bench::RegisterStoreTypes;
using Bench::Wait;

// A benchmark's engine with the serializer in IOC and a storage over the engine's data folder.
struct Bench {
  // The serializer is registered before a benchmark makes its storage. Members are destroyed in
  // reverse order, so the storage goes first and the engine last.
  Bench() : engine(RegisterStoreTypes) { Arbelt::QvCommon::IOC::Register<ISerializer>(serializer); }
  ~Bench() { Arbelt::QvCommon::IOC::Unregister<ISerializer>(serializer); }
  // The folder of the project named "Bench". The plain loops build their paths from it, and the
  // storage calls pass that same name, so both sides work on the same project.
  std::string Project() const { return VornEngine::AppFolders::ResolveDataFolder().string() + "/Bench"; }

  BenchEngine engine;
  std::shared_ptr<ISerializer> serializer = std::make_shared<ProtobufSerializer>();
  // Null after construction; each benchmark, or StoreBench, makes it once the serializer is in
  // IOC.
  std::unique_ptr<FileSystemStorageAsync<Id>> storage;
};

// Item 7 has ID 7 and is named "Asset7" with extension ".qvasset". The type Guid is new on each
// call, so two items made for one number agree in ID and name but not in type.
std::shared_ptr<AssetItem<Id>> Item(int number) {
  auto item = std::make_shared<AssetItem<Id>>();
  item->ID = number;
  item->m_name = "Asset" + std::to_string(number);
  item->Ext = ".qvasset";
  item->SetTypeGuid(Formats::Guid::NewGuid());
  item->DependencyIDs = std::vector<Id>{1, 2, 3};
  return item;
}

std::shared_ptr<PersistentSurrogateBase> Record(int number) {
  auto record = std::make_shared<PersistentObject<Id>>();
  record->name = "Record" + std::to_string(number);
  return record;
}

// The declared type is PersistentObject<Id>, although the pointer is to its base. Load1000 reads
// the bytes back under that same type, so the two must stay in step.
std::vector<std::uint8_t> RecordBytes(ISerializer& serializer, const std::shared_ptr<PersistentSurrogateBase>& record) {
  return serializer.Serialize(ModelValue::Of(record), Reflection::TypeOf<PersistentObject<Id>>());
}

// A project of folders × perFolder assets: data files and item records written directly.
void WriteProject(Bench& bench, int folders, int perFolder) {
  for (int f = 0; f < folders; ++f) {
    const std::string folder = bench.Project() + "/Assets/Folder" + std::to_string(f);
    Files::CreateDirectory(folder);
    for (int a = 0; a < perFolder; ++a) {
      // Numbers run on across folders, which keeps identifiers unique in the project: with 100
      // assets per folder, asset 5 of folder 2 gets 2 * 100 + 5 = 205.
      auto item = Item(f * perFolder + a);
      const std::string data = folder + "/" + item->NameExt();
      Files::WriteAllBytes(data, RecordBytes(*bench.serializer, Record(a)));
      // The item is cast to its ProjectItem base so that it is written under the type by which
      // OpenTree10000's plain loop reads it back.
      Files::WriteAllBytes(data + ".qvmeta", Serialize(*bench.serializer, std::shared_ptr<ProjectItem>(item)));
    }
  }
}

// Argument 0 times the storage's tree read and argument 1 the plain loop, over the same files
// written once before timing.
void OpenTree10000(benchmark::State& state) {
  Bench bench;
  bench.storage = std::make_unique<FileSystemStorageAsync<Id>>();
  WriteProject(bench, 100, 100);
  const bool plain = state.range(0) == 1;
  for (auto _ : state) {
    if (!plain) {
      benchmark::DoNotOptimize(Wait(bench.storage->GetProjectTreeAsync("Bench", {})));
      continue;
    }
    // The yardstick builds the same shape of tree on the calling thread: a root, one child per
    // directory, and one item per record.
    auto root = std::make_shared<ProjectItem>(std::string("Assets"));
    for (const std::string& folder : Files::GetDirectories(bench.Project() + "/Assets")) {
      auto child = root->AddChild(std::make_shared<ProjectItem>(Files::GetFileName(folder)));
      for (const std::string& meta : Files::GetFiles(folder, "*.qvmeta")) {
        // Cutting the 7 characters of ".qvmeta" turns "Asset5.qvasset.qvmeta" into the data file's
        // name "Asset5.qvasset". A record whose data file is missing is left out of the tree.
        if (!Files::FileExists(meta.substr(0, meta.size() - 7))) continue;
        child->AddChild(Deserialize<std::shared_ptr<ProjectItem>>(*bench.serializer, Files::ReadAllBytes(meta)));
      }
    }
    benchmark::DoNotOptimize(root);
  }
  state.SetLabel(plain ? "plain loop" : "storage; bar <= 1.5x the plain loop and < 1 s");
}
// Registers two runs, plain:0 for the storage and plain:1 for the yardstick; the bar is the ratio
// of their times.
BENCHMARK(OpenTree10000)->ArgName("plain")->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

// Parallel arrays: entry i of each describes the same asset, its folder path, its item and its
// record.
struct Assets {
  IStorageAsync<Id>::Paths folders;
  ProjectItems items;
  IStorageAsync<Id>::Records records;
};

Assets ThousandAssets() {
  Assets assets;
  for (int i = 0; i < 1000; ++i) {
    auto item = Item(i);
    // A 256-byte thumbnail filled with the low byte of the number: asset 300 gets bytes of value
    // 300 - 256 = 44. The content is filler and no real picture.
    item->SetPreview(std::vector<std::uint8_t>(256, static_cast<std::uint8_t>(i)));
    // Integer division spreads the assets over F0 to F9, a hundred each: asset 345 goes to
    // "/Assets/F3".
    assets.folders.push_back("/Assets/F" + std::to_string(i / 100));
    assets.items.push_back(item);
    assets.records.push_back(Record(i));
  }
  return assets;
}

// Both runs save the same thousand assets on each pass, built before timing starts, so later
// passes meet the files of the earlier ones.
void Save1000(benchmark::State& state) {
  Bench bench;
  bench.storage = std::make_unique<FileSystemStorageAsync<Id>>();
  const Assets assets = ThousandAssets();
  auto info = std::make_shared<ProjectInfo>();
  const bool plain = state.range(0) == 1;
  ISerializer& serializer = *bench.serializer;
  for (auto _ : state) {
    if (!plain) {
      Wait(bench.storage->SaveAsync("Bench", assets.folders, assets.items, assets.records, info, false, {}));
      continue;
    }
    for (std::size_t i = 0; i < assets.items.size(); ++i) {
      const std::string folder = bench.Project() + assets.folders[i];
      // Called per asset, so a hundred times for each folder; this is part of the yardstick's
      // measured time.
      Files::CreateDirectory(folder);
      const std::string data = folder + "/" + assets.items[i]->NameExt();
      // The thumbnail record is made inside the timed loop, since turning an item's preview into a
      // file is part of the work being compared.
      auto preview = std::make_shared<Preview<Id>>();
      preview->ID = assets.items[i]->ItemID();
      preview->PreviewData = assets.items[i]->GetPreview();
      // Three atomic writes per asset, for thumbnail, data and item record, make the 3,000 files
      // that the bar is measured against.
      Files::WriteAllBytesAtomic(data + ".qvview", Serialize(serializer, preview));
      Files::WriteAllBytesAtomic(data, RecordBytes(serializer, assets.records[i]));
      Files::WriteAllBytesAtomic(data + ".qvmeta", Serialize(serializer, assets.items[i]));
    }
  }
  state.SetLabel(plain ? "plain atomic writes" : "storage; bar <= 1.5x the plain writes");
}
BENCHMARK(Save1000)->ArgName("plain")->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

// Reads a thousand data files back through the storage or directly. No item records or thumbnails
// are written, as the items are already in memory.
void Load1000(benchmark::State& state) {
  Bench bench;
  bench.storage = std::make_unique<FileSystemStorageAsync<Id>>();
  const Assets assets = ThousandAssets();
  auto root = std::make_shared<ProjectItem>(std::string("Assets"));
  for (std::size_t i = 0; i < assets.items.size(); ++i) {
    // The items must hang in a tree before their paths are taken, because ToString supplies the
    // path below the project for the writes and the plain reads. The "/Assets/" prefix is cut
    // since the root already stands for it: "/Assets/F3" becomes "F3".
    root->GetOrCreateFolder(assets.folders[i].substr(std::string("/Assets/").size()))->AddChild(assets.items[i]);
  }
  // Written directly: atomic writes flush every file, which would make the set-up the benchmark's slowest part.
  for (std::size_t i = 0; i < assets.items.size(); ++i) {
    // The directory comes from the folder list and the file path from the item's place in the
    // tree, so the two have to name the same folder.
    Files::CreateDirectory(bench.Project() + assets.folders[i]);
    Files::WriteAllBytes(bench.Project() + assets.items[i]->ToString(),
                         RecordBytes(*bench.serializer, assets.records[i]));
  }
  // One type per item, in the order of the items; here they all point to the same type
  // description.
  const std::vector<const Reflection::TypeInfo*> types(assets.items.size(),
                                                       &Reflection::TypeOf<PersistentObject<Id>>());
  const bool plain = state.range(0) == 1;
  for (auto _ : state) {
    if (!plain) {
      benchmark::DoNotOptimize(Wait(bench.storage->LoadAsync("Bench", assets.items, types, {})));
      continue;
    }
    IStorageAsync<Id>::Records records;
    for (const auto& item : assets.items) {
      const std::vector<std::uint8_t> bytes = Files::ReadAllBytes(bench.Project() + item->ToString());
      // Uses the same declared type as RecordBytes, then takes the result as the base type that
      // the storage's records have.
      records.push_back(
          bench.serializer->Deserialize(bytes, types[0], item->GetCustomDataOffset()).As<PersistentSurrogateBase>());
    }
    benchmark::DoNotOptimize(records);
  }
  state.SetLabel(plain ? "plain reads" : "storage; bar <= 1.5x the plain reads");
}
BENCHMARK(Load1000)->ArgName("plain")->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

// The 64-bit store over the bench's storage, with its state, identifier map and scene manager registered.
struct StoreBench : Bench {
  // The order matters: the base puts the serializer in IOC, then the storage is made and
  // registered with the other services, and the store comes last because it takes services from
  // IOC as it is made.
  StoreBench() {
    storage = std::make_unique<FileSystemStorageAsync<Id>>();
    Register();
    store = std::make_unique<ProjectAsyncImpl<>>();
  }
  // Runs the set-up backwards: the store is disposed and destroyed while its services are still
  // registered, then they are taken out of IOC, and the state is disposed last. The base
  // destructor unregisters the serializer after that.
  ~StoreBench() {
    store->Dispose();
    store.reset();
    IOC::Unregister<IAssetDB<Id>>(&db);
    IOC::Unregister<IRuntimeSceneManager>(&scenes);
    IOC::Unregister<IProjectAsyncState<Id>>(&state);
    IOC::Unregister<IStorageAsync<Id>>(storage.get());
    state.Dispose();
  }
  // The services are registered by address and stay owned by this object, so each one needs its
  // matching Unregister in the destructor before the members go.
  void Register() {
    IOC::Register<IStorageAsync<Id>>(storage.get());
    IOC::Register<IProjectAsyncState<Id>>(&state);
    IOC::Register<IRuntimeSceneManager>(&scenes);
    IOC::Register<IAssetDB<Id>>(&db);
  }
  using IOC = Arbelt::QvCommon::IOC;

  // The store's own state, not to be confused with the benchmark::State that the functions below
  // also call state; hence bench.state there.
  ProjectAsyncState<Id> state{VornEngine::SceneObject::Create("QvSL")};
  RuntimeSceneManager scenes;
  AssetDB<Id> db{CreateInstanceID};
  std::unique_ptr<ProjectAsyncImpl<>> store;
};

// Argument 0 times the store's whole open, argument 1 just the storage's two reads. The difference
// between the runs is what the store itself adds, which the 10 ms bar limits.
void OpenProject10000(benchmark::State& state) {
  StoreBench bench;
  WriteProject(bench, 100, 100);
  const bool storageOnly = state.range(0) == 1;
  for (auto _ : state) {
    if (storageOnly) {
      // The project record first and then the tree, one waited for after the other.
      benchmark::DoNotOptimize(Wait(bench.storage->GetOrCreateProjectAsync("Bench", {})));
      benchmark::DoNotOptimize(Wait(bench.storage->GetProjectTreeAsync("Bench", {})));
      continue;
    }
    benchmark::DoNotOptimize(Wait(bench.store->OpenProjectAsync("Bench", OpenProjectFlags::Default, {})));
  }
  // Shows that the runs did what they claim: the store's open must leave 100 * 100 = 10,000 cached
  // items, however many passes reopened the project, while the storage's reads go past the store
  // and leave the cache empty.
  if (bench.state.ProjectItemsCache().size() != (storageOnly ? 0u : 10000u)) throw std::runtime_error("cache");
  state.SetLabel(storageOnly ? "the storage's record and tree reads"
                             : "the store's open; bar: within 10 ms of the storage's reads, < 1.2 s");
}
BENCHMARK(OpenProject10000)->ArgName("storage")->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

// One folder of 10,000 assets, each with a thumbnail: the store sets every thumbnail on its cached item and lists
// the folder's children.
void GetAssetItems10000(benchmark::State& state) {
  StoreBench bench;
  // A single folder, so the identifiers 0 to 9999 are also the positions within it.
  WriteProject(bench, 1, 10000);
  const std::string folder = bench.Project() + "/Assets/Folder0/";
  for (int a = 0; a < 10000; ++a) {
    auto preview = std::make_shared<Preview<Id>>();
    preview->ID = a;
    preview->PreviewData = std::vector<std::uint8_t>(256, static_cast<std::uint8_t>(a));
    // Item(a) is rebuilt just for its file name, which depends on the number alone. The preview
    // carries that same number as its ID, matching the item record in the folder.
    Files::WriteAllBytes(folder + Item(a)->NameExt() + ".qvview", Serialize(*bench.serializer, preview));
  }
  (void)Wait(bench.store->OpenProjectAsync("Bench", OpenProjectFlags::Default, {}));
  // The folder is taken from the opened project's tree, so the thumbnails set by the call land on
  // the cached items that are checked after the loop.
  const ProjectItems folders{bench.store->RootFolder()->Get("Folder0")};
  for (auto _ : state) {
    const ProjectItems items = Wait(bench.store->GetAssetItemsAsync(folders, "", {}));
    if (items.size() != 10000u) throw std::runtime_error("items");
  }
  // Checked on the cached folder and not on the returned list: the first child must have received
  // its thumbnail there.
  if (!(*folders[0]->Children)[0]->GetPreview()) throw std::runtime_error("thumbnails");
  state.SetLabel("bar < 300 ms");
}
BENCHMARK(GetAssetItems10000)->Unit(benchmark::kMillisecond);

// A folder of 1,000 saved materials duplicated whole: loaded, cloned, saved under new identifiers, clones destroyed.
void DuplicateMaterials1000(benchmark::State& state) {
  StoreBench bench;
  // The factory and the type map are declared after the bench and so are destroyed before it. That
  // is why the store is disposed and both are unregistered at the end of this function, ahead of
  // the bench's own destructor.
  VornObjectFactory factory;
  Arbelt::QvCommon::IOC::Register<IVornObjectFactory>(&factory);
  auto typeMap = std::make_shared<TypeMap<Id>>();
  Arbelt::QvCommon::IOC::Register<ITypeMap<Id>>(typeMap);
  // The store takes the factory when it is made.
  bench.store->Dispose();
  bench.store = std::make_unique<ProjectAsyncImpl<>>();
  (void)Wait(bench.store->OpenProjectAsync("Bench", OpenProjectFlags::Default, {}));
  // The folder is made by hand on both sides, as a directory on disk and as a node in the project
  // tree, so that the save below finds a parent for the materials.
  Files::CreateDirectory(bench.Project() + "/Assets/Mats");
  const ProjectItem::Ptr folder = bench.store->RootFolder()->GetOrCreateFolder("Mats");
  VornObjects materials;
  for (int i = 0; i < 1000; ++i) {
    auto* material = VornEngine::Material::Create(VornEngine::Shader::Find("Standard"));
    material->SetName("Mat" + std::to_string(i));
    materials.push_back(material);
  }
  (void)Wait(bench.store->SaveAsync({folder}, {}, materials, std::nullopt, false, {}));
  // The originals are destroyed before timing starts, leaving the saved assets as the source of
  // the copies.
  for (const auto& material : materials) VornEngine::Object::DestroyImmediate(material.Get());
  for (auto _ : state) {
    const ProjectItems copies = Wait(bench.store->DuplicateAsync({folder}, {}));
    // The copy of the folder counts too: 1 + 1,000 materials.
    if (copies.size() != 1001u) throw std::runtime_error("copies");
  }
  // The bench's destructor disposes the store a second time, so Dispose has to stay harmless when
  // repeated.
  bench.store->Dispose();
  Arbelt::QvCommon::IOC::Unregister<ITypeMap<Id>>(typeMap);
  Arbelt::QvCommon::IOC::Unregister<IVornObjectFactory>(&factory);
  state.SetLabel("bar < 2 s");
}
// Each pass leaves another copy of the folder in the project, so the count is fixed: three passes
// add 3 * 1,001 = 3,003 items instead of a number that depends on the machine's speed.
BENCHMARK(DuplicateMaterials1000)->Iterations(3)->Unit(benchmark::kMillisecond);

// Times the counter alone: the project info is put straight into the store's state, with no
// project opened.
void GenerateIdentifiers1000000(benchmark::State& state) {
  StoreBench bench;
  auto info = std::make_shared<ProjectInfo>();
  bench.state.SetProjectInfo(info);
  for (auto _ : state) {
    // Setting the counter back gives every pass the same starting point; otherwise each would
    // begin where the previous million ended.
    info->AssetIdentifier = 1;
    benchmark::DoNotOptimize(bench.store->GenerateIdentifiersAsync(1000000, {}).Result());
  }
  state.SetLabel("bar < 20 ms");
}
BENCHMARK(GenerateIdentifiers1000000)->Unit(benchmark::kMillisecond);

// A library of 10,000 text assets in its first folder; the objects go with the engine.
AssetLibraryAsset* LibraryOf10000() {
  auto* library = VornEngine::DataAsset::Create<AssetLibraryAsset>();
  auto& assets = (*library->AssetLibrary()->Folders)[1]->Assets;
  for (int i = 0; i < 10000; ++i) {
    auto* text = VornEngine::DataAsset::Create<RuntimeTextAsset>();
    text->SetName("Text" + std::to_string(i));
    // Identifiers run from 4 to 4 + 9,999 = 10,003 without gaps. RegisterAssetLibrary10000 checks
    // that last number, so a change of the start or the count must be carried over there.
    auto asset = std::make_shared<AssetInfo>(text->Name(), 0, 4 + i);
    asset->Object = text;
    assets.push_back(std::move(asset));
  }
  return library;
}

// Registering every object of a library with the identifier map (a registration again replaces the last one's).
void RegisterAssetLibrary10000(benchmark::State& state) {
  // Opening the project and making the library's 10,000 objects happen before the loop, so the
  // time covers registration alone.
  StoreBench bench;
  (void)Wait(bench.store->OpenProjectAsync("Bench", OpenProjectFlags::Default, {}));
  AssetLibraryAsset* library = LibraryOf10000();
  for (auto _ : state) Wait(bench.store->RegisterAssetLibraryAsync(21000, library, true, {}));
  // Tests the library's last entry, 10,003, under the ordinal 21000 it was registered with.
  if (!bench.db.IsMapped(ProjectAsyncImpl<>::ToStaticResourceID(21000, 10003))) throw std::runtime_error("mapped");
  state.SetLabel("bar < 20 ms");
}
BENCHMARK(RegisterAssetLibrary10000)->Unit(benchmark::kMillisecond);

// The import tree of a static library of 10,000 entries the project has loaded, none of them imported.
void LoadImportItems10000(benchmark::State& state) {
  StoreBench bench;
  auto typeMap = std::make_shared<TypeMap<Id>>();
  Arbelt::QvCommon::IOC::Register<ITypeMap<Id>>(typeMap);
  // Empty first links of the built-in and scene chains, so each tree's chain check finds them loaded.
  auto empty = [] { return VornEngine::DataAsset::Create<AssetLibraryAsset>(); };
  VornEngine::Resources::Register<AssetLibraryAsset>("BuiltInAssets/BuiltInAssetLibrary", empty);
  VornEngine::Resources::Register<AssetLibraryAsset>(bench.store->SceneDepsAssetLibraryName(), empty);
  // The function itself is registered as the maker of this resource, under the path without an
  // extension, the form that LoadImportItemsAsync is given below.
  VornEngine::Resources::Register<AssetLibraryAsset>("Libraries/Bench", &LibraryOf10000);
  auto* list = VornEngine::DataAsset::Create<AssetLibrariesListAsset>();
  // The list names the library with its ".asset" extension and gives it ordinal 3, the number by
  // which LoadLibraryAsync asks for it.
  list->List = {{"Libraries/Bench.asset", 3}};
  (void)Wait(bench.store->OpenProjectAsync("Bench", OpenProjectFlags::Default, {}));
  bench.store->SetStaticAssetLibraries(list);
  // The library has to be loaded before the loop, or its loading would count towards the first
  // tree. A false result ends the benchmark.
  if (!Wait(bench.store->LoadLibraryAsync(3, {}))) throw std::runtime_error("library");
  for (auto _ : state) {
    const ProjectItem::Ptr tree = Wait(bench.store->LoadImportItemsAsync("Libraries/Bench", true, {}));
    // Children may be null, so that is tested before its size is read. A tree short of any of the
    // 10,000 entries fails the run, as its time would not be comparable.
    if (!tree->Children || tree->Children->size() != 10000u) throw std::runtime_error("entries");
  }
  // The store is disposed while the type map is still registered; the bench's destructor then
  // repeats the Dispose.
  bench.store->Dispose();
  Arbelt::QvCommon::IOC::Unregister<ITypeMap<Id>>(typeMap);
  state.SetLabel("bar < 100 ms");
}
BENCHMARK(LoadImportItems10000)->Unit(benchmark::kMillisecond);

}  // namespace
