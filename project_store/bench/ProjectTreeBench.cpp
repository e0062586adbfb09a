// Costs of the project tree on the store's paths: building a project's tree as the storage does, flattening it, and
// looking items up by path.
// Bars: 10,000 assets in 100 folders built with GetOrCreateFolder and AddChild < 10 ms; Flatten < 1 ms; Get three
// deep < 5 µs; Get among 10,000 siblings < 200 µs, with no allocation per compared child.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/RegisterEngineTypes.h"
#include "project_store/AssetItem.h"
#include "project_store/ProjectItem.h"
#include "testing/bench_support/AllocationCount.h"
#include "testing/bench_support/BenchEngine.h"

namespace {

using Arbelt::QvSL::AssetItem;
using Arbelt::QvSL::ProjectItem;
using Tavrin::Testing::BenchEngine;

std::shared_ptr<ProjectItem> BuildTree(int folders, int assetsPerFolder) {
  auto root = std::make_shared<ProjectItem>("Assets");
  for (int f = 0; f < folders; ++f) {
    const auto folder = root->GetOrCreateFolder("Models/Folder" + std::to_string(f));
    for (int a = 0; a < assetsPerFolder; ++a) {
      auto asset = std::make_shared<AssetItem<std::int64_t>>();
      asset->m_name = "Asset" + std::to_string(a);
      asset->Ext = ".prefab";
      folder->AddChild(std::move(asset));
    }
  }
  return root;
}

void Build10000AssetsIn100Folders(benchmark::State& state) {
  BenchEngine engine(VornEngine::RegisterEngineTypes);
  for (auto _ : state) benchmark::DoNotOptimize(BuildTree(100, 100));
}
BENCHMARK(Build10000AssetsIn100Folders)->Unit(benchmark::kMillisecond);

void Flatten10000Assets(benchmark::State& state) {
  BenchEngine engine(VornEngine::RegisterEngineTypes);
  const auto root = BuildTree(100, 100);
  for (auto _ : state) benchmark::DoNotOptimize(root->Flatten(false, false));
}
BENCHMARK(Flatten10000Assets)->Unit(benchmark::kMicrosecond);

void GetThreeDeep(benchmark::State& state) {
  BenchEngine engine(VornEngine::RegisterEngineTypes);
  const auto root = BuildTree(100, 100);
  for (auto _ : state) benchmark::DoNotOptimize(root->Get("/Assets/Models/Folder99/Asset99.prefab"));
}
BENCHMARK(GetThreeDeep)->Unit(benchmark::kMicrosecond);

void GetAmong10000Siblings(benchmark::State& state) {
  BenchEngine engine(VornEngine::RegisterEngineTypes);
  const auto root = BuildTree(1, 10000);
  const long before = Tavrin::Testing::AllocationCount();
  long lookups = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(root->Get("Models/Folder0/Asset9999.prefab"));
    ++lookups;
  }
  state.counters["allocations per lookup"] =
      static_cast<double>(Tavrin::Testing::AllocationCount() - before) / static_cast<double>(lookups);
}
BENCHMARK(GetAmong10000Siblings)->Unit(benchmark::kMicrosecond);

}  // namespace
