// Costs of the project tree on the store's paths: building a project's tree as the storage does, flattening it, and
// looking items up by path.
// Bars: 10,000 assets in 100 folders built with GetOrCreateFolder and AddChild < 10 ms; Flatten < 1 ms; Get three
// deep < 5 µs; Get among 10,000 siblings < 200 µs, with no allocation per compared child. A tree of 100,000 folders,
// nested one below the other (its depth comes from disks and files) or side by side under one parent: building it
// with AddChild, walking it, flattening it, the deepest item's relative path and releasing it < 50 ms each.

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

constexpr int kTreeFolders = 100000;

struct Folders {
  std::shared_ptr<ProjectItem> root;
  std::shared_ptr<ProjectItem> last;
};

// range(0): 0 nests every folder in the previous one, 1 puts them all under the root.
Folders BuildFolders(const benchmark::State& state) {
  Folders tree{std::make_shared<ProjectItem>("Assets"), nullptr};
  std::shared_ptr<ProjectItem> parent = tree.root;
  for (int i = 0; i < kTreeFolders; ++i) {
    tree.last = parent->AddChild(std::make_shared<ProjectItem>("Folder"));
    if (state.range(0) == 0) parent = tree.last;
  }
  return tree;
}

void TreeOf100000FoldersBuild(benchmark::State& state) {
  BenchEngine engine(VornEngine::RegisterEngineTypes);
  for (auto _ : state) {
    Folders tree = BuildFolders(state);
    state.PauseTiming();
    tree = {};
    state.ResumeTiming();
  }
}
BENCHMARK(TreeOf100000FoldersBuild)->ArgName("wide")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void TreeOf100000FoldersWalk(benchmark::State& state) {
  BenchEngine engine(VornEngine::RegisterEngineTypes);
  const Folders tree = BuildFolders(state);
  for (auto _ : state) {
    std::size_t visited = 0;
    ProjectItem::Foreach(tree.root, [&](const std::shared_ptr<ProjectItem>&) { ++visited; });
    benchmark::DoNotOptimize(visited);
  }
}
BENCHMARK(TreeOf100000FoldersWalk)->ArgName("wide")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void TreeOf100000FoldersFlatten(benchmark::State& state) {
  BenchEngine engine(VornEngine::RegisterEngineTypes);
  const Folders tree = BuildFolders(state);
  for (auto _ : state) benchmark::DoNotOptimize(tree.root->Flatten(false, false));
}
BENCHMARK(TreeOf100000FoldersFlatten)->ArgName("wide")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void TreeOf100000FoldersDeepestPath(benchmark::State& state) {
  BenchEngine engine(VornEngine::RegisterEngineTypes);
  const Folders tree = BuildFolders(state);
  for (auto _ : state) benchmark::DoNotOptimize(tree.last->RelativePath(true));
}
BENCHMARK(TreeOf100000FoldersDeepestPath)->ArgName("wide")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void TreeOf100000FoldersRelease(benchmark::State& state) {
  BenchEngine engine(VornEngine::RegisterEngineTypes);
  for (auto _ : state) {
    state.PauseTiming();
    Folders tree = BuildFolders(state);
    tree.last.reset();
    state.ResumeTiming();
    tree.root.reset();
  }
}
BENCHMARK(TreeOf100000FoldersRelease)->ArgName("wide")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
