// Costs of the identifier maps on the store's paths: every saved reference is a ToID, every loaded one a FromID.
// Bars: AssetDB<std::int64_t> with 100,000 dynamic resources: ToID and IsMapped < 50 ns, FromID<T> < 100 ns;
// RegisterDynamicResources of 10,000 < 5 ms. AssetDB<>::AddLibrary of 10,000 entries with two parts each < 10 ms.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/DataAsset.h"
#include "project_store/AssetDB.h"
#include "project_store/RegisterProjectStoreTypes.h"
#include "project_store/RuntimeTextAsset.h"
#include "testing/bench_support/BenchEngine.h"

namespace {

using Arbelt::QvSL::AssetDB;
using Arbelt::QvSL::AssetInfo;
using Arbelt::QvSL::AssetLibraryAsset;
using Arbelt::QvSL::PrefabPartInfo;
using Arbelt::QvSL::RuntimeTextAsset;
using Tavrin::Testing::BenchEngine;
using VornEngine::DataAsset;
using VornEngine::Object;

std::vector<Object*> MakeObjects(int count) {
  std::vector<Object*> objects;
  objects.reserve(count);
  for (int i = 0; i < count; ++i) objects.push_back(DataAsset::Create<RuntimeTextAsset>());
  return objects;
}

AssetDB<std::int64_t>::ObjectMap ToMap(const std::vector<Object*>& objects) {
  AssetDB<std::int64_t>::ObjectMap map;
  for (std::size_t i = 0; i < objects.size(); ++i) map.emplace(static_cast<std::int64_t>(i + 1), objects[i]);
  return map;
}

// Lookups in a map of 100,000 project objects, walking the objects so that the caches see what the store's do.
void Lookups(benchmark::State& state) {
  BenchEngine engine(Arbelt::QvSL::RegisterProjectStoreTypes);
  const std::vector<Object*> objects = MakeObjects(100000);
  AssetDB<std::int64_t> db([](Object*) { return std::int64_t{0}; });
  db.RegisterDynamicResources(ToMap(objects));
  std::size_t i = 0;
  for (auto _ : state) {
    Object* object = objects[i];
    switch (state.range(0)) {
      case 0: benchmark::DoNotOptimize(db.ToID(object)); break;
      case 1: benchmark::DoNotOptimize(db.IsMapped(object)); break;
      default: benchmark::DoNotOptimize(Arbelt::QvSL::FromID<RuntimeTextAsset>(db, static_cast<std::int64_t>(i + 1)));
    }
    i = (i + 7919) % objects.size();
  }
}
BENCHMARK(Lookups)->ArgName("ToID_IsMapped_FromID")->DenseRange(0, 2);

void RegisterDynamicResources10000(benchmark::State& state) {
  BenchEngine engine(Arbelt::QvSL::RegisterProjectStoreTypes);
  const auto map = ToMap(MakeObjects(10000));
  for (auto _ : state) {
    AssetDB<std::int64_t> db([](Object*) { return std::int64_t{0}; });
    db.RegisterDynamicResources(map);
    benchmark::DoNotOptimize(db);
  }
  state.SetLabel("bar < 5 ms");
}
BENCHMARK(RegisterDynamicResources10000)->Unit(benchmark::kMillisecond);

void AddLibraryOf10000EntriesWithTwoParts(benchmark::State& state) {
  BenchEngine engine(Arbelt::QvSL::RegisterProjectStoreTypes);
  const std::vector<Object*> objects = MakeObjects(30000);
  auto* library = DataAsset::Create<AssetLibraryAsset>();
  auto& assets = (*library->AssetLibrary()->Folders)[1]->Assets;
  for (int i = 0; i < 10000; ++i) {
    auto entry = std::make_shared<AssetInfo>("E", 0, 3 * i);
    entry->Object = objects[3 * i];
    entry->PrefabParts = {PrefabPartInfo{-1, 3 * i + 1, objects[3 * i + 1], 0},
                          PrefabPartInfo{-1, 3 * i + 2, objects[3 * i + 2], 0}};
    assets.push_back(std::move(entry));
  }
  for (auto _ : state) {
    AssetDB<> db;
    db.AddLibrary(library, 1, true, true);
    state.PauseTiming();
    db.UnloadLibrary(1);  // takes the mapping out; the library is no loaded resource, so it stays
    state.ResumeTiming();
  }
  state.SetLabel("bar < 10 ms");
}
BENCHMARK(AddLibraryOf10000EntriesWithTwoParts)->Unit(benchmark::kMillisecond);

}  // namespace
