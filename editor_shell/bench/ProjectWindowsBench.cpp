// The project windows' speed bars: the folder list set with 10,000 items and one item inserted into it, the tree
// loaded over 2,000 folders and one folder placed among 1,000 siblings, and a filter over 10,000 assets in 500
// folders up to the list being set (the store double answers at once).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "core/IOC.h"
#include "core/Tapwell.h"
#include "editor_shell/EditorShellTemplates.h"
#include "editor_shell/ProjectFolderViewImpl.h"
#include "editor_shell/ProjectTreeViewImpl.h"
#include "editor_shell/ProjectViewImpl.h"
#include "editor_shell/RegisterEditorShellTypes.h"
#include "platform/engine/Find.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Screen.h"
#include "platform/formats/CultureText.h"
#include "platform/ui/UIFactory.h"
#include "project_store/AssetItem.h"
#include "testing/ProjectAsyncDouble.h"
#include "testing/bench_support/BenchEngine.h"

namespace Arbelt::DaRevadi {
namespace {

using QvSL::ProjectItem;
using VornEngine::SceneObject;
using ItemPtr = std::shared_ptr<ProjectItem>;
using Items = std::vector<ItemPtr>;

// "Assets" with `folders` folders, `assets` assets spread over them.
ItemPtr MakeTree(int folders, int assets) {
  auto root = std::make_shared<ProjectItem>("Assets");
  Items made;
  for (int i = 0; i < folders; ++i) made.push_back(root->AddChild(std::make_shared<ProjectItem>("Folder " + std::to_string(folders - i))));
  for (int i = 0; i < assets; ++i) {
    auto asset = std::make_shared<QvSL::AssetItem<std::int64_t>>();
    asset->SetName("Asset " + std::to_string(assets - i));
    asset->Ext = ".mat";
    asset->SetItemID(i + 1);
    made[static_cast<std::size_t>(i) % made.size()]->AddChild(asset);
  }
  return root;
}

// The shell with one project window content in the Project slot, over the store double.
class ProjectShell {
 public:
  ProjectShell(VornEngine::SceneObject* (*content)(), ItemPtr root) : m_bench(Arbelt::QvCommon::RegisterEditorShellTypes) {
    VornEngine::Screen::SetSimulated(1920, 1080, 96.0f);
    VornEngine::UI::UIFactory::CreateEventSystem();
    SceneObject::Create("Tapwell")->AddComponent<QvCommon::Tapwell>();
    store.rootFolder = std::move(root);
    store.assetItems = [](const Items& folders, const std::string& pattern) {
      Items found;
      for (const ItemPtr& folder : folders)
        for (const ItemPtr& child : folder->Children.value_or(Items{}))
          if (!child->IsFolder() && Formats::CultureText::ContainsIgnoreCase(*child->Name(), pattern)) found.push_back(child);
      return VornEngine::Task<Items>::FromResult(found);
    };
    QvCommon::IOC::Register<QvSL::IProjectAsync>(&store);
    auto slot = std::make_shared<QvCommon::WindowDescriptor>();
    slot->ContentPrefab = content();
    EditorShellTemplates::CreateEditor({.windows = {.builtIn = {{"project", slot}}}});
    for (int i = 0; i < 8; ++i) Tick();
  }
  ~ProjectShell() { QvCommon::IOC::Unregister<QvSL::IProjectAsync>(&store); }
  void Tick(float dt = 1.0f / 30.0f) { m_bench.Engine().Tick(dt); }

  // Made after the engine and gone before it.
 private:
  Tavrin::Testing::BenchEngine m_bench;

 public:
  Tavrin::Testing::ProjectAsyncDouble store;
};

void BM_FolderListSetWithTenThousandItems(benchmark::State& state) {
  ItemPtr root = MakeTree(500, 9500);
  ProjectShell shell(&EditorShellTemplates::CreateProjectFolderContent, root);
  auto* list = VornEngine::FindFirst<ProjectFolderViewImpl>();
  Items items;
  for (const ItemPtr& folder : *root->Children) {
    items.push_back(folder);
    for (const ItemPtr& asset : *folder->Children) items.push_back(asset);
  }
  if (items.size() != 10000) state.SkipWithError("not 10,000 items");
  for (auto _ : state) list->SetItems(Items{root}, items, true);
  if (!list || list->ListBox()->ItemsCount() != 10000) state.SkipWithError("the list is not set");
}
BENCHMARK(BM_FolderListSetWithTenThousandItems)->Unit(benchmark::kMillisecond);

void BM_FolderListInsertOneIntoTenThousand(benchmark::State& state) {
  ItemPtr root = MakeTree(500, 9500);
  ProjectShell shell(&EditorShellTemplates::CreateProjectFolderContent, root);
  auto* list = VornEngine::FindFirst<ProjectFolderViewImpl>();
  Items items = *root->Children;
  for (const ItemPtr& folder : *root->Children)
    for (const ItemPtr& asset : *folder->Children) items.push_back(asset);
  list->SetItems(Items{root}, items, true);
  auto asset = std::make_shared<QvSL::AssetItem<std::int64_t>>();
  asset->SetName("Asset 5000a");
  asset->Ext = ".mat";
  asset->SetItemID(20000);
  root->AddChild(asset);
  for (auto _ : state) {
    list->InsertItems({asset}, true);
    state.PauseTiming();
    list->OnDeleted({asset});
    state.ResumeTiming();
  }
}
BENCHMARK(BM_FolderListInsertOneIntoTenThousand)->Unit(benchmark::kMillisecond);

void BM_TreeLoadAndRootExpansionOverTwoThousandFolders(benchmark::State& state) {
  ItemPtr root = MakeTree(2000, 0);
  ProjectShell shell(&EditorShellTemplates::CreateProjectTreeContent, root);
  auto* tree = VornEngine::FindFirst<ProjectTreeViewImpl>();
  for (auto _ : state) {
    tree->LoadProject(root);
    tree->Expand(root);
  }
  if (!tree || tree->TreeView()->ItemsCount() != 2001) state.SkipWithError("the root's folders are not shown");
}
BENCHMARK(BM_TreeLoadAndRootExpansionOverTwoThousandFolders)->Unit(benchmark::kMillisecond);

void BM_TreeAddItemAmongAThousandSiblings(benchmark::State& state) {
  ItemPtr root = MakeTree(1000, 0);
  ProjectShell shell(&EditorShellTemplates::CreateProjectTreeContent, root);
  auto* tree = VornEngine::FindFirst<ProjectTreeViewImpl>();
  tree->LoadProject(root);
  tree->Expand(root);
  auto folder = std::make_shared<ProjectItem>("Folder 500a");
  root->AddChild(folder);
  for (auto _ : state) {
    tree->AddItem(root, folder);
    state.PauseTiming();
    tree->TreeView()->RemoveChild(Reflection::Value(root), Reflection::Value(folder));
    state.ResumeTiming();
  }
}
BENCHMARK(BM_TreeAddItemAmongAThousandSiblings)->Unit(benchmark::kMillisecond);

void BM_FilterOverTenThousandAssetsUpToTheListBeingSet(benchmark::State& state) {
  ItemPtr root = MakeTree(500, 10000);
  ProjectShell shell(&EditorShellTemplates::CreateProjectContent, root);
  auto* window = VornEngine::FindFirst<ProjectViewImpl>();
  Items folders = root->Flatten(false, true);
  for (auto _ : state) {
    window->FillAsync(folders, "Asset 1").Forget();
    for (int i = 0; i < 4; ++i) shell.Tick();
  }
  if (!window || window->ProjectFolder()->ListBox()->ItemsCount() == 0) state.SkipWithError("the list is not set");
}
BENCHMARK(BM_FilterOverTenThousandAssetsUpToTheListBeingSet)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Arbelt::DaRevadi
