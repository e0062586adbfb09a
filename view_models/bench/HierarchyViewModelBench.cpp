// The hierarchy view model's speed bars over a scene of 10,000 exposed objects (100 roots of 99 children each): the
// tree bound up to its visible rows, a filter change, one rename notice with a filter set, and 100 rows dropped with
// their undo records.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "core/ExposeToEditor.h"
#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/IRuntimeUndo.h"
#include "editor_shell/EditorShellTemplates.h"
#include "platform/binding/Sequence.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/ui/UIFactory.h"
#include "testing/bench_support/BenchEngine.h"
#include "view_models/HierarchyViewModel.h"
#include "view_models/RegisterViewModelsTypes.h"

namespace Arbelt::DaRevadi::ViewModels {
namespace {

using QvCommon::ExposeToEditor;
using VornEngine::SceneObject;
using Item = HierarchyViewModel::Item;
constexpr float kFrame = 1.0f / 60;

// The editor, the scene and a hierarchy view model over it.
class HierarchyBench {
 public:
  HierarchyBench() : m_bench(RegisterViewModelsTypes) {
    VornEngine::Screen::SetSimulated(1920, 1080, 96.0f);
    VornEngine::UI::UIFactory::CreateEventSystem();
    EditorShellTemplates::CreateEditor({});
    Tick();
    for (int r = 0; r < 100; ++r) {
      auto* root = SceneObject::Create("Root " + std::to_string(r))->AddComponent<ExposeToEditor>();
      roots.push_back(root);
      for (int c = 0; c < 99; ++c) {
        SceneObject* child = SceneObject::Create("Object " + std::to_string(r * 100 + c));
        child->AddComponent<ExposeToEditor>();
        child->Transform()->SetParent(root->SceneObject()->Transform(), true);
      }
    }
    vm = SceneObject::Create("Hierarchy")->AddComponent<HierarchyViewModel>();
    Tick();
  }
  void Tick() { m_bench.Engine().Tick(kFrame); }

  std::vector<ExposeToEditor*> roots;
  HierarchyViewModel* vm = nullptr;

 private:
  Tavrin::Testing::BenchEngine m_bench;
};

// Bar: 20 ms.
void BM_HierarchyBindDataOf10000Objects(benchmark::State& state) {
  HierarchyBench bench;
  std::size_t rows = 0;
  for (auto _ : state) {
    bench.vm->BindData();
    rows = bench.vm->GetExpandedItems().size();
    benchmark::DoNotOptimize(rows);
  }
  if (rows != 100) state.SkipWithError("the roots are not the visible rows");
}
BENCHMARK(BM_HierarchyBindDataOf10000Objects)->Unit(benchmark::kMillisecond);

// The filter set to another text and the flat list read. Bar: 30 ms.
void BM_HierarchyFilterChangeOver10000Objects(benchmark::State& state) {
  HierarchyBench bench;
  int step = 0;
  std::size_t rows = 0;
  for (auto _ : state) {
    bench.vm->SetFilterText(step++ % 2 ? "object 1" : "object 2");
    rows = bench.vm->GetExpandedItems().size();
    benchmark::DoNotOptimize(rows);
  }
  if (rows == 0) state.SkipWithError("the filter matched nothing");
}
BENCHMARK(BM_HierarchyFilterChangeOver10000Objects)->Unit(benchmark::kMillisecond);

// One rename with a filter that the object still passes: its sorted place among the matching rows. Bar: 1 ms.
void BM_HierarchyNameChangedWithAFilter(benchmark::State& state) {
  HierarchyBench bench;
  bench.vm->SetFilterText("object 5");
  ExposeToEditor* renamed = bench.roots[50]->GetChildren(false).front();
  int step = 0;
  for (auto _ : state) renamed->SetName(step++ % 2 ? "Object 5a" : "Object 5b");
}
BENCHMARK(BM_HierarchyNameChangedWithAFilter)->Unit(benchmark::kMillisecond);

// 100 rows (the children of one root) dropped after another root, their places recorded; undone outside the
// timing. Bar: 16 ms.
void BM_HierarchyDropOf100RowsWithUndo(benchmark::State& state) {
  HierarchyBench bench;
  std::vector<Item> dragged;
  for (ExposeToEditor* child : bench.roots[10]->GetChildren(false)) dragged.emplace_back(child);
  dragged.emplace_back(bench.roots[11]);
  QvCommon::IRuntimeUndo* undo = QvCommon::IOC::Resolve<QvCommon::IQvE>()->Undo();
  bench.vm->SetSourceItems(::Binding::Sequence::Of(dragged));
  for (auto _ : state) {
    bench.vm->OnItemsBeginDrag();
    bench.vm->SetTargetItem(bench.roots[80]);
    bench.vm->OnItemsSetNextSibling();
    bench.vm->OnItemsBeginDrop();
    bench.vm->OnItemsDrop();
    state.PauseTiming();
    if (!bench.roots[10]->GetChildren(false).empty()) {
      state.SkipWithError("the rows did not move");
      break;
    }
    bench.vm->SetTargetItem(Item());
    undo->Undo();
    state.ResumeTiming();
  }
  if (bench.roots[10]->GetChildren(false).size() != 99) state.SkipWithError("undo did not put the rows back");
}
BENCHMARK(BM_HierarchyDropOf100RowsWithUndo)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Arbelt::DaRevadi::ViewModels
