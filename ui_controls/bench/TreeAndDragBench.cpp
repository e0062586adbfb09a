// The tree view and row drags: expanding and collapsing 10,000 children under one of 10,000 loaded rows,
// expanding a 10,000-node tree wholly, dropping 100 selected rows in a 100,000-item list, and one drag move with
// the marker and the auto-scroll test.

#include <benchmark/benchmark.h>

#include <array>
#include <unordered_map>

#include "platform/ui/Canvas.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/UIFactory.h"
#include "testing/bench_support/BenchEngine.h"
#include "ui_controls/bench/ItemBench.h"
#include "ui_controls/ItemControlTemplates.h"
#include "ui_controls/VirtualizingItemsControlOf.h"
#include "ui_controls/VirtualizingScrollRect.h"
#include "ui_controls/VirtualizingTreeView.h"
#include "ui_controls/VirtualizingTreeViewExtension.h"

namespace Arbelt::UIControls {
namespace {

using Reflection::Value;
constexpr float kFrame = 1.0f / 30.0f;

using Bench::Ints;
using Bench::RegisterBenchTypes;

// A screen-sized canvas with an event system.
class Scene {
 public:
  Scene() : m_bench(RegisterBenchTypes) {
    VornEngine::UI::UIFactory::CreateEventSystem();
    canvas = VornEngine::UI::UIFactory::CreateCanvas()->SceneObject()->GetComponent<VornEngine::UI::RectTransform>();
    options.size = {400.0f, 800.0f};
    options.scrollMode = ScrollMode::Continuous;
  }
  void Tick() { m_bench.Engine().Tick(kFrame); }

  VornEngine::UI::RectTransform* canvas = nullptr;
  ItemControlTemplates::Options options;

 private:
  Tavrin::Testing::BenchEngine m_bench;
};

// Roots 0 .. 9,999; root 0 has 10,000 children, each child of a node n is listed in `children`.
class TreeScene : public Scene {
 public:
  TreeScene() {
    tree = ItemControlTemplates::CreateVirtualizingTreeView(canvas, options);
    tree->ItemExpanding.Subscribe([this](VornEngine::Object*, VirtualizingItemExpandingArgs& args) {
      if (const auto found = children.find(args.Item.Get<int>()); found != children.end()) args.Children = found->second;
    });
    tree->ItemDataBinding.Subscribe([this](VornEngine::Object*, VirtualizingTreeViewItemDataBindingArgs& args) {
      args.HasChildren = children.contains(args.Item.Get<int>());
    });
  }
  // After the engine is up: items box registered types.
  void Load(std::unordered_map<int, ItemList> childrenOf, const ItemList& roots) {
    children = std::move(childrenOf);
    tree->SetItems(roots);
    Tick();
    Tick();
  }
  std::unordered_map<int, ItemList> children;
  VirtualizingTreeView* tree = nullptr;
};

void LoadWideTree(TreeScene& scene) { scene.Load({{0, Ints(10000, 100000)}}, Ints(10000)); }

// Bar: 50 ms. (Collapsed again untimed.)
void BM_ExpandTenThousandChildren(benchmark::State& state) {
  TreeScene scene;
  LoadWideTree(scene);
  for (auto _ : state) {
    scene.tree->Expand(Value(0));
    state.PauseTiming();
    scene.tree->Collapse(Value(0));
    state.ResumeTiming();
  }
  state.counters["rows"] = 20000;
}
BENCHMARK(BM_ExpandTenThousandChildren)->Unit(benchmark::kMillisecond);

// Bar: 50 ms. (Expanded again untimed.)
void BM_CollapseTenThousandChildren(benchmark::State& state) {
  TreeScene scene;
  LoadWideTree(scene);
  for (auto _ : state) {
    state.PauseTiming();
    scene.tree->Expand(Value(0));
    state.ResumeTiming();
    scene.tree->Collapse(Value(0));
  }
}
BENCHMARK(BM_CollapseTenThousandChildren)->Unit(benchmark::kMillisecond);

// Bar: 50 ms. A root with 99 children of 100 children each: 10,000 nodes. (Reloaded collapsed untimed.)
void BM_ExpandAll(benchmark::State& state) {
  TreeScene scene;
  std::unordered_map<int, ItemList> children{{0, Ints(99, 1)}};
  std::unordered_map<int, int> parents;
  for (int child = 1; child < 100; ++child) {
    children[child] = Ints(100, child * 100);
    for (const Value& grandchild : children[child]) parents[grandchild.Get<int>()] = child;
  }
  scene.Load(children, ItemList{Value(0)});
  using Ext = VirtualizingTreeViewExtension<std::optional<int>>;
  const auto getParent = [&](const std::optional<int>& item) -> std::optional<int> {
    if (!item || *item == 0) return std::nullopt;
    return *item < 100 ? 0 : parents.at(*item);
  };
  const auto getChildren = [&](const std::optional<int>& item) -> std::optional<std::vector<std::optional<int>>> {
    const auto found = children.find(*item);
    if (found == children.end()) return std::nullopt;
    std::vector<std::optional<int>> ints;
    for (const Value& child : found->second) ints.emplace_back(child.Get<int>());
    return ints;
  };
  for (auto _ : state) {
    Ext::ExpandAll(*scene.tree, 0, getParent, getChildren);
    state.PauseTiming();
    state.counters["rows"] = scene.tree->ItemsCount();
    scene.tree->SetItems(ItemList{Value(0)});
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ExpandAll)->Unit(benchmark::kMillisecond);

// A 100,000-item list with every 1,000th item selected; rows are dragged through their class-wide notices, as
// the event system raises them.
class DragScene : public Scene {
 public:
  DragScene() : data(nullptr) {
    list = ItemControlTemplates::CreateVirtualizingList(canvas, options);
    list->SetItems(Ints(100000));
    Tick();
    Tick();
  }
  VirtualizingItemContainer* RowAt(int position) const { return list->GetItemContainer(list->GetItemAt(position)); }
  // The lower half of a shown row.
  static VornEngine::Vector2 LowerHalf(const VirtualizingItemContainer& row) {
    std::array<VornEngine::Vector3, 4> corners;
    row.RectTransform()->GetWorldCorners(corners);
    return {(corners[0].x + corners[2].x) / 2, corners[0].y + 3};
  }
  void Select100() {
    ItemList selected;
    const int first = list->ScrollRect()->Index();
    selected.push_back(list->GetItemAt(first));
    for (int i = 1; i < 100; ++i) selected.push_back(list->GetItemAt(first + 1000 * i));
    list->SetSelectedItems(selected);
  }
  // Drags the first shown row over the fifth.
  void BeginDrag() {
    using Row = VirtualizingItemContainer;
    Row* source = RowAt(list->ScrollRect()->Index());
    Row* target = RowAt(list->ScrollRect()->Index() + 5);
    data.SetPosition(LowerHalf(*source));
    Row::PointerEnter.Raise(source, data);
    Row::BeginDrag.Raise(source, data);
    Row::PointerExit.Raise(source, data);
    Row::PointerEnter.Raise(target, data);
    data.SetPosition(LowerHalf(*target));
    Row::Drag.Raise(source, data);
    m_source = source;
    m_target = target;
  }
  void Drop() {
    VirtualizingItemContainer::Drop.Raise(m_target, data);
    VirtualizingItemContainer::EndDrag.Raise(m_source, data);
  }
  void Move() { VirtualizingItemContainer::Drag.Raise(m_source, data); }

  VirtualizingItemsControlOf<ItemDataBindingArgs>* list = nullptr;
  VornEngine::UI::PointerEventData data;

 private:
  VirtualizingItemContainer* m_source = nullptr;
  VirtualizingItemContainer* m_target = nullptr;
};

// Bar: 16 ms. The items move after the target, the shown rows are rebound, the drag ends.
void BM_DropHundredSelectedRows(benchmark::State& state) {
  DragScene scene;
  scene.list->ScrollRect()->SetRoundedIndex(40000);
  scene.Tick();
  for (auto _ : state) {
    state.PauseTiming();
    scene.Select100();
    scene.BeginDrag();
    state.ResumeTiming();
    scene.Drop();
  }
}
BENCHMARK(BM_DropHundredSelectedRows)->Unit(benchmark::kMillisecond);

// Bar: 1 ms. One move over the target row and the frame after it.
void BM_DragMoveFrame(benchmark::State& state) {
  DragScene scene;
  scene.list->ScrollRect()->SetRoundedIndex(40000);
  scene.Tick();
  scene.Select100();
  scene.BeginDrag();
  for (auto _ : state) {
    scene.Move();
    scene.Tick();
  }
}
BENCHMARK(BM_DragMoveFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Arbelt::UIControls
