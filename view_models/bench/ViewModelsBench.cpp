// The tree view model's speed bars: expanding a whole tree, listing its visible rows, and a selection raised to a
// bound tree control.

#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/engine/SceneObject.h"
#include "platform/reflection/ModuleBuilder.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFactory.h"
#include "testing/bench_support/BenchEngine.h"
#include "ui_controls/ItemControlTemplates.h"
#include "ui_controls/VirtualizingTreeView.h"
#include "ui_controls/VirtualizingTreeViewBinding.h"
#include "view_models/HierarchicalDataViewModel.h"
#include "view_models/RegisterHierarchicalDataViewModel.h"
#include "view_models/RegisterViewModelsTypes.h"

namespace Arbelt::DaRevadi::ViewModels {
namespace {

constexpr float kFrame = 1.0f / 30.0f;

struct Node {
  int id = 0;
};
using N = std::shared_ptr<Node>;

// A fixed tree held in hash maps, so that the view model's own work is what is measured.
class BenchTree : public HierarchicalDataViewModel<N> {
 public:
  N GetParent(const N& item) override {
    const auto found = m_parents.find(item);
    return found == m_parents.end() ? nullptr : found->second;
  }
  bool HasChildren(const N& parent) override { return m_children.contains(parent); }
  std::optional<std::vector<N>> GetChildren(const N& parent) override {
    const auto found = m_children.find(parent);
    return found == m_children.end() ? std::vector<N>() : found->second;
  }
  N AddChild(const N& parent) {
    N node = std::make_shared<Node>(Node{static_cast<int>(m_parents.size())});
    m_children[parent].push_back(node);
    if (parent) m_parents[node] = parent;
    return node;
  }
  // fanOut[0] roots, each with fanOut[1] children, and so on.
  void Build(const std::vector<int>& fanOut, const N& parent = nullptr, std::size_t level = 0) {
    if (level == fanOut.size()) return;
    for (int i = 0; i < fanOut[level]; ++i) Build(fanOut, AddChild(parent), level + 1);
  }
  std::vector<N> Roots() { return *GetChildren(nullptr); }

 private:
  std::unordered_map<N, N> m_parents;
  std::unordered_map<N, std::vector<N>> m_children;
};

void RegisterBenchTypes() {
  Arbelt::DaRevadi::ViewModels::RegisterViewModelsTypes();
  Reflection::ModuleBuilder module = Reflection::Registry::Module("Bench.ViewModels");
  module.Class<Node>("Bench.ViewModels", "Node");
  RegisterHierarchicalDataViewModel<N>(module);
  module.Component<BenchTree, HierarchicalDataViewModel<N>>("Bench.ViewModels", "BenchTree");
}

// 10 roots x 10 x 100: 10,110 nodes.
BenchTree* MakeTree() {
  auto* tree = VornEngine::SceneObject::Create("Tree")->AddComponent<BenchTree>();
  tree->Build({10, 10, 100});
  return tree;
}

// ExpandAll over a 10,000-node tree. Bar: 50 ms.
void BM_ExpandAll10000Nodes(benchmark::State& state) {
  Tavrin::Testing::BenchEngine bench(RegisterBenchTypes);
  BenchTree* tree = MakeTree();
  const std::vector<N> roots = tree->Roots();
  for (auto _ : state) {
    state.PauseTiming();
    tree->BindData();
    state.ResumeTiming();
    for (const N& root : roots) tree->ExpandAll(root);
  }
}
BENCHMARK(BM_ExpandAll10000Nodes)->Unit(benchmark::kMillisecond);

// The depth-first list of 10,110 visible rows. Bar: 10 ms.
void BM_GetExpandedItems10000Rows(benchmark::State& state) {
  Tavrin::Testing::BenchEngine bench(RegisterBenchTypes);
  BenchTree* tree = MakeTree();
  for (const N& root : tree->Roots()) tree->ExpandAll(root);
  for (auto _ : state) benchmark::DoNotOptimize(tree->GetExpandedItems());
}
BENCHMARK(BM_GetExpandedItems10000Rows)->Unit(benchmark::kMillisecond);

// A selection of 1,000 items raised to a tree control bound to the view model, alternating between two
// selections so that every write is a new one. Bar: 16 ms.
void BM_Select1000ItemsInABoundTree(benchmark::State& state) {
  Tavrin::Testing::BenchEngine bench(RegisterBenchTypes);
  VornEngine::UI::UIFactory::CreateEventSystem();
  VornEngine::UI::RectTransform* canvas =
      VornEngine::UI::UIFactory::CreateCanvas()->SceneObject()->GetComponent<VornEngine::UI::RectTransform>();
  UIControls::ItemControlTemplates::Options options;
  options.activate = false;
  UIControls::VirtualizingTreeView* control = UIControls::ItemControlTemplates::CreateVirtualizingTreeView(canvas, options);
  auto* tree = control->SceneObject()->AddComponent<BenchTree>();
  tree->Build({2000});
  auto* binding = control->SceneObject()->AddComponent<UIControls::VirtualizingTreeViewBinding>();
  binding->ViewModelPropertyName = "Bench.ViewModels.BenchTree.DataSource";
  control->SceneObject()->SetActive(true);
  bench.Engine().Tick(kFrame);
  bench.Engine().Tick(kFrame);
  const std::vector<N> roots = tree->Roots();
  const auto first = std::make_shared<const std::vector<N>>(roots.begin(), roots.begin() + 1000);
  const auto second = std::make_shared<const std::vector<N>>(roots.begin() + 1000, roots.end());
  bool flip = false;
  for (auto _ : state) {
    tree->SetSelectedItems((flip = !flip) ? first : second);
    benchmark::DoNotOptimize(control->SelectedItemsCount());
  }
  if (control->SelectedItemsCount() != 1000) state.SkipWithError("the bound tree did not take the selection");
}
BENCHMARK(BM_Select1000ItemsInABoundTree)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Arbelt::DaRevadi::ViewModels
