// The tree binding over a collection of nodes: binding 100,000 roots, 1,000 Add notices under expanded parents,
// and a Select notice of 1,000 items.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/binding/BindableAttribute.h"
#include "platform/binding/INotifyPropertyChanged.h"
#include "platform/binding/IViewModelProvider.h"
#include "platform/binding/PropertyChangeNotifier.h"
#include "platform/engine/SceneObject.h"
#include "platform/reflection/ModuleBuilder.h"
#include "platform/reflection/Registry.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UIFactory.h"
#include "testing/bench_support/BenchEngine.h"
#include "ui_controls/HierarchicalDataCollection.h"
#include "ui_controls/ItemControlTemplates.h"
#include "ui_controls/RegisterHierarchicalData.h"
#include "ui_controls/VirtualizingTreeView.h"
#include "ui_controls/VirtualizingTreeViewBinding.h"
#include "ui_controls/bench/ItemBench.h"

namespace Arbelt::UIControls {
namespace {

struct Node {
  int id = 0;
};
using N = std::shared_ptr<Node>;
using Data = HierarchicalDataCollection<N>;

class TreeModel : public ::Binding::PropertyChangeNotifier {
 public:
  std::shared_ptr<Data> GetData() const { return m_data; }
  // The name passed here matches the "Data" property in RegisterTypes, the one the tree's binding
  // path ends in.
  void SetData(std::shared_ptr<Data> value) { SetProperty(m_data, std::move(value), "Data"); }

 private:
  std::shared_ptr<Data> m_data;
};

class TreeModelProvider : public VornEngine::ScriptBehaviour, public ::Binding::IViewModelProvider {
 public:
  Reflection::Value GetViewModel() override { return ViewModel; }
  // Must stay equal to the namespace and name TreeModel is registered under in RegisterTypes,
  // since the binding path starts with the same text.
  std::string GetViewModelTypeName() override { return "Bench.Trees.TreeModel"; }
  Reflection::Value ViewModel;
};

// Runs while the engine is being built. The shared types come first because the classes added here
// refer to them: the provider names ScriptBehaviour as its base, the model a binding interface.
void RegisterTypes() {
  Bench::RegisterBenchTypes();
  Reflection::ModuleBuilder module = Reflection::Registry::Module("Bench.Trees");
  module.Class<Node>("Bench.Trees", "Node");
  RegisterHierarchicalData<N>(module);
  module.Class<Data>("Bench.Trees", "NodeData").Implements<IHierarchicalData<N>>();
  module.Class<TreeModel>("Bench.Trees", "TreeModel")
      .Implements<::Binding::INotifyPropertyChanged>()
      .Attribute(std::make_shared<::Binding::BindableAttribute>())
      .Property("Data", &TreeModel::GetData, &TreeModel::SetData);
  module.Component<TreeModelProvider, VornEngine::ScriptBehaviour>("Bench.Trees", "TreeModelProvider")
      .Implements<::Binding::IViewModelProvider>();
}

// Ids run from 0 to count - 1 and restart with each call, so two calls give equal ids but distinct
// objects; as shared pointers the nodes compare by address, not by id.
std::vector<N> Nodes(int count) {
  std::vector<N> nodes;
  nodes.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) nodes.push_back(std::make_shared<Node>(Node{i}));
  return nodes;
}

// A bound tree on a screen-sized canvas.
class Scene {
 public:
  // The member initializer starts the engine and registers the types before the body creates any
  // scene object. Being declared last, m_bench is also destroyed first, while the model is still
  // held.
  Scene() : m_bench(RegisterTypes) {
    VornEngine::UI::UIFactory::CreateEventSystem();
    auto* canvas = VornEngine::UI::UIFactory::CreateCanvas()->SceneObject()->GetComponent<VornEngine::UI::RectTransform>();
    ItemControlTemplates::Options options;
    options.size = {400.0f, 800.0f};
    // The tree starts inactive so that the provider's view model and the binding's path are both
    // in place before Activate switches it on.
    options.activate = false;
    tree = ItemControlTemplates::CreateVirtualizingTreeView(canvas, options);
    // The provider holds the same model object as the scene, so a later SetData on the scene's
    // model is a change to what the binding reads.
    tree->SceneObject()->AddComponent<TreeModelProvider>()->ViewModel = Reflection::Value(model);
    tree->SceneObject()->AddComponent<VirtualizingTreeViewBinding>()->ViewModelPropertyName = "Bench.Trees.TreeModel.Data";
  }
  void Activate() {
    tree->SceneObject()->SetActive(true);
    Tick();
  }
  void Tick() { m_bench.Engine().Tick(1.0f / 30.0f); }

  std::shared_ptr<TreeModel> model = std::make_shared<TreeModel>();
  VirtualizingTreeView* tree = nullptr;

 private:
  Tavrin::Testing::BenchEngine m_bench;
};

// Bar: 100 ms. The data property changes: unbind, bind, the roots given to the tree.
void BM_BindHundredThousandRoots(benchmark::State& state) {
  Scene scene;
  // Activated before any data is set, so each timed SetData reaches a tree that is already live.
  scene.Activate();
  const std::vector<N> roots = Nodes(100000);
  for (auto _ : state) {
    state.PauseTiming();
    // A fresh collection each round, over the same nodes, gives the property a pointer different
    // from the one it still holds.
    auto data = std::make_shared<Data>(roots, HierarchicalDataFlags::Default, HierarchicalDataItemFlags::Default);
    state.ResumeTiming();
    scene.model->SetData(data);
  }
  state.counters["rows"] = scene.tree->ItemsCount();
}
BENCHMARK(BM_BindHundredThousandRoots)->Unit(benchmark::kMillisecond);

// Bar: 50 ms. 1,000 items added as children of ten expanded roots (removed again untimed).
void BM_ThousandAddNotices(benchmark::State& state) {
  Scene scene;
  const std::vector<N> roots = Nodes(10);
  auto data = std::make_shared<Data>(roots, HierarchicalDataFlags::Default, HierarchicalDataItemFlags::Default);
  const std::vector<N> seed = Nodes(10);
  // Root i gets seed i before the data is bound, so each root already has a child when it is
  // expanded below.
  for (int i = 0; i < 10; ++i) data->Add(roots[static_cast<std::size_t>(i)], seed[static_cast<std::size_t>(i)]);
  scene.model->SetData(data);
  scene.Activate();
  // Expanding waits for Activate, which turns the tree on and runs one frame with the data set.
  for (const N& root : roots) scene.tree->Expand(Reflection::Value(root));
  const std::vector<N> added = Nodes(1000);
  for (auto _ : state) {
    // The remainder spreads the items evenly: item 37 goes under root 7, and each root receives
    // 100. With the 10 roots and 10 seeds, that makes 1,020 nodes in the collection after a round.
    for (int i = 0; i < 1000; ++i) data->Add(roots[static_cast<std::size_t>(i % 10)], added[static_cast<std::size_t>(i)]);
    state.PauseTiming();
    state.counters["rows"] = scene.tree->ItemsCount();
    // The same remainder finds the parent each item was added to; the seeds stay, so the next
    // round starts from the same 20 nodes.
    for (int i = 0; i < 1000; ++i) data->Remove(roots[static_cast<std::size_t>(i % 10)], added[static_cast<std::size_t>(i)]);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ThousandAddNotices)->Unit(benchmark::kMillisecond);

// Bar: 16 ms. The source selects 1,000 of 10,000 roots.
void BM_SelectNoticeOfThousandItems(benchmark::State& state) {
  Scene scene;
  const std::vector<N> roots = Nodes(10000);
  auto data = std::make_shared<Data>(roots, HierarchicalDataFlags::Default, HierarchicalDataItemFlags::Default);
  scene.model->SetData(data);
  scene.Activate();
  std::vector<N> selected;
  // Takes every tenth root, from index 0 to 9,990, so the selection is spread over the list rather
  // than one block.
  for (int i = 0; i < 1000; ++i) selected.push_back(roots[static_cast<std::size_t>(i * 10)]);
  for (auto _ : state) {
    data->Select(selected);
    state.PauseTiming();
    state.counters["selected"] = scene.tree->SelectedItemsCount();
    // Clearing comes after the count is read, and lets the next timed Select start from no
    // selection instead of repeating the current one.
    data->Select(std::nullopt);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_SelectNoticeOfThousandItems)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Arbelt::UIControls
