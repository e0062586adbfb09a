// The project folder tree view model's and the row adapters' speed bars: the root expanded over 2,000 folders, one
// folder placed among 1,000 siblings, and one import-status and one icon conversion (the store double answers).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "core/IOC.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/SceneObject.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/Texture2D.h"
#include "project_store/AssetItem.h"
#include "testing/ProjectAsyncDouble.h"
#include "testing/bench_support/BenchEngine.h"
#include "view_models/ProjectItemAdapterOptions.h"
#include "view_models/ProjectItemAdapters.h"
#include "view_models/ProjectTreeViewModel.h"
#include "view_models/RegisterViewModelsTypes.h"

namespace Arbelt::DaRevadi::ViewModels {
namespace {

using QvSL::ProjectItem;
using ItemPtr = std::shared_ptr<ProjectItem>;

// "Assets" with the folders named in reverse order, so that the first sort has work to do, and an asset.
ItemPtr MakeTree(int folders) {
  auto root = std::make_shared<ProjectItem>("Assets");
  for (int i = 0; i < folders; ++i) root->AddChild(std::make_shared<ProjectItem>("Folder " + std::to_string(folders - i)));
  auto asset = std::make_shared<QvSL::AssetItem<std::int64_t>>();
  asset->SetName("Asset");
  asset->Ext = ".mat";
  root->AddChild(asset);
  return root;
}

// The engine, the store double and a tree view model over the root.
class TreeBench {
 public:
  explicit TreeBench(ItemPtr root) : m_bench(RegisterViewModelsTypes) {
    store.rootFolder = root;
    QvCommon::IOC::Register<QvSL::IProjectAsync>(&store);
    tree = VornEngine::SceneObject::Create("Tree")->AddComponent<ProjectTreeViewModel>();
    tree->SetRootFolder(std::move(root));
  }
  ~TreeBench() { QvCommon::IOC::Unregister<QvSL::IProjectAsync>(&store); }

  Tavrin::Testing::ProjectAsyncDouble store;
  ProjectTreeViewModel* tree = nullptr;

 private:
  Tavrin::Testing::BenchEngine m_bench;
};

// The tree bound again, the root opened and its rows listed (its children sorted and filtered). Bar: 20 ms.
void BM_TreeModelRootExpansionOverTwoThousandFolders(benchmark::State& state) {
  ItemPtr root = MakeTree(2000);
  TreeBench bench(root);
  std::size_t rows = 0;
  for (auto _ : state) {
    bench.tree->BindData();
    bench.tree->Expand(root);
    rows = bench.tree->GetExpandedItems().size();
    benchmark::DoNotOptimize(rows);
  }
  if (rows != 2001) state.SkipWithError("the root's folders are not shown");
}
BENCHMARK(BM_TreeModelRootExpansionOverTwoThousandFolders)->Unit(benchmark::kMillisecond);

// One folder placed among 1,000 siblings by name, its parent opened and it selected. Bar: 2 ms.
void BM_TreeModelAddItemAmongAThousandSiblings(benchmark::State& state) {
  ItemPtr root = MakeTree(1000);
  TreeBench bench(root);
  auto folder = std::make_shared<ProjectItem>("Folder 500a");
  root->AddChild(folder);
  for (auto _ : state) bench.tree->AddItem(root, folder);
  if (bench.tree->SelectedItem() != folder) state.SkipWithError("the new folder is not selected");
}
BENCHMARK(BM_TreeModelAddItemAmongAThousandSiblings)->Unit(benchmark::kMicrosecond);

// One row's import status and icon. Bar: 1 us each.
void BM_ImportStatusAdapterOneRow(benchmark::State& state) {
  TreeBench bench(MakeTree(1));
  const Reflection::Value item(bench.store.rootFolder->Children->back());
  const Binding::Adapters::ProjectItemToImportStatusAdapter adapter;
  for (auto _ : state) benchmark::DoNotOptimize(adapter.Convert(item, nullptr));
}
BENCHMARK(BM_ImportStatusAdapterOneRow)->Unit(benchmark::kNanosecond);

void BM_SpriteAdapterOneRow(benchmark::State& state) {
  TreeBench bench(MakeTree(1));
  auto* options = VornEngine::DataAsset::Create<Binding::Adapters::ProjectItemAdapterOptions>();
  options->m_folderIcon = VornEngine::Sprite::Create(VornEngine::Texture2D::Create(2, 2), {0, 0, 2, 2}, {0.5f, 0.5f});
  const Reflection::Value item(bench.store.rootFolder->Children->back());
  const Binding::Adapters::ProjectItemToSpriteAdapter adapter;
  for (auto _ : state) benchmark::DoNotOptimize(adapter.Convert(item, options));
  if (adapter.Convert(item, options).ReferenceAs<VornEngine::Sprite>() != options->FolderIcon())
    state.SkipWithError("the asset got no folder icon");
}
BENCHMARK(BM_SpriteAdapterOneRow)->Unit(benchmark::kNanosecond);

}  // namespace
}  // namespace Arbelt::DaRevadi::ViewModels
