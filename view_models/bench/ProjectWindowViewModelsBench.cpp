// The project window's view models' speed bars: the contents list set with 10,000 items (500 folders), one item
// inserted into it, and a search over 10,000 assets up to the list being set (the store double answers at once,
// previews are recorded, not drawn).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "core/IOC.h"
#include "editor_shell/test_support/RecordingPreviews.h"
#include "platform/engine/SceneObject.h"
#include "project_store/AssetItem.h"
#include "testing/ProjectAsyncDouble.h"
#include "testing/bench_support/BenchEngine.h"
#include "view_models/ProjectFolderViewModel.h"
#include "view_models/ProjectTreeViewModel.h"
#include "view_models/ProjectViewModel.h"
#include "view_models/RegisterViewModelsTypes.h"

namespace Arbelt::DaRevadi::ViewModels {
namespace {

using QvSL::ProjectItem;
using ItemPtr = std::shared_ptr<ProjectItem>;
using Items = std::vector<ItemPtr>;

constexpr float kFrame = 1.0f / 30.0f;

ItemPtr AssetNamed(const std::string& name, std::int64_t id) {
  auto asset = std::make_shared<QvSL::AssetItem<std::int64_t>>();
  asset->SetName(name);
  asset->Ext = ".mat";
  asset->SetItemID(id);
  return asset;
}

// "Assets" with 500 folders and 9,500 assets, named in reverse order so that the sort has work to do.
ItemPtr MakeRoot() {
  auto root = std::make_shared<ProjectItem>("Assets");
  for (int i = 500; i > 0; --i) root->AddChild(std::make_shared<ProjectItem>("Folder " + std::to_string(i)));
  for (int i = 9500; i > 0; --i) root->AddChild(AssetNamed("Asset " + std::to_string(i), i));
  return root;
}

class WindowBench {
 public:
  WindowBench() : m_bench(RegisterViewModelsTypes) {
    store.rootFolder = root;
    store.assetItems = [](const Items& folders, const std::string& pattern) {
      Items found;
      for (const ItemPtr& folder : folders)
        for (const ItemPtr& child : folder->Children.value_or(Items{}))
          if (!child->IsFolder() && child->Name()->find(pattern) != std::string::npos) found.push_back(child);
      return VornEngine::Task<Items>::FromResult(found);
    };
    QvCommon::IOC::Register<QvSL::IProjectAsync>(&store);
    QvCommon::IOC::Register<QvCommon::IResourcePreviewUtility>(&previews);
    list = VornEngine::SceneObject::Create("Contents")->AddComponent<ProjectFolderViewModel>();
  }
  ~WindowBench() {
    QvCommon::IOC::Unregister<QvCommon::IResourcePreviewUtility>(&previews);
    QvCommon::IOC::Unregister<QvSL::IProjectAsync>(&store);
  }
  void Tick() { m_bench.Engine().Tick(kFrame); }

  ItemPtr root = MakeRoot();
  Tavrin::Testing::ProjectAsyncDouble store;
  Tavrin::Testing::RecordingPreviews previews;
  ProjectFolderViewModel* list = nullptr;

 private:
  Tavrin::Testing::BenchEngine m_bench;
};

// Bar: 20 ms.
void BM_FolderModelSetItemsOfTenThousand(benchmark::State& state) {
  WindowBench bench;
  bench.Tick();
  for (auto _ : state) bench.list->SetItems(Items{bench.root}, *bench.root->Children, true);
  if (bench.list->GetChildren(nullptr)->size() != 10000) state.SkipWithError("not every item is listed");
}
BENCHMARK(BM_FolderModelSetItemsOfTenThousand)->Unit(benchmark::kMillisecond);

// One moved-in asset placed among 10,000 rows, with its notices and selection. Bar: 2 ms.
void BM_FolderModelInsertOneIntoTenThousand(benchmark::State& state) {
  WindowBench bench;
  bench.Tick();
  bench.list->SetItems(Items{bench.root}, *bench.root->Children, true);
  const ItemPtr moved = AssetNamed("Asset 4750a", 20000);
  for (auto _ : state) {
    state.PauseTiming();
    bench.root->AddChild(moved);
    state.ResumeTiming();
    bench.list->InsertItems({moved}, true);
    state.PauseTiming();
    bench.root->RemoveChild(moved);
    bench.list->Remove({moved});
    state.ResumeTiming();
  }
  if (bench.list->GetChildren(nullptr)->size() != 10000) state.SkipWithError("the insert was not undone");
}
BENCHMARK(BM_FolderModelInsertOneIntoTenThousand)->Unit(benchmark::kMillisecond);

// A new search text over every folder, up to the contents list being set. Bar: 30 ms.
void BM_ProjectModelSearchOverTenThousandAssets(benchmark::State& state) {
  WindowBench bench;
  VornEngine::SceneObject* window = VornEngine::SceneObject::Create("Project");
  auto* tree = VornEngine::SceneObject::Create("Tree")->AddComponent<ProjectTreeViewModel>();
  auto* view = window->AddComponent<ProjectViewModel>();
  view->SetPanes(tree, bench.list);
  bench.Tick();
  bench.Tick();
  bool odd = false;
  for (auto _ : state) {
    odd = !odd;
    view->SetFilterText(odd ? "Asset 1" : "Asset 2");
  }
  if (bench.list->GetChildren(nullptr).value_or(Items{}).empty()) state.SkipWithError("the search found nothing");
}
BENCHMARK(BM_ProjectModelSearchOverTenThousandAssets)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Arbelt::DaRevadi::ViewModels
