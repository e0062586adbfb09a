// A 100,000-item virtualizing list, 20-unit rows in an 800-unit viewport, continuous: scrolling, jumps, setting
// the items, select-all, an arrow step and an insert at the top. Every bound row gets its text, as a window's
// binding handler would set it.

#include <benchmark/benchmark.h>

#include "platform/engine/SceneObject.h"
#include "platform/input/InputEvent.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/TyxoVui.h"
#include "platform/ui/UIFactory.h"
#include "testing/bench_support/BenchEngine.h"
#include "ui_controls/ItemControlTemplates.h"
#include "ui_controls/ListBox.h"
#include "ui_controls/VirtualizingItemsControlOf.h"
#include "ui_controls/VirtualizingScrollRect.h"
#include "ui_controls/bench/ItemBench.h"

namespace Arbelt::UIControls {
namespace {

using Bench::Ints;
using Bench::RegisterBenchTypes;

using List = VirtualizingItemsControlOf<ItemDataBindingArgs>;
constexpr int kItems = 100000;
constexpr float kFrame = 1.0f / 30.0f;

// The list on a screen-sized canvas, bound and laid out.
class ListScene {
 public:
  ListScene() : m_bench(RegisterBenchTypes) {
    m_input = &VornEngine::InputSystem::Install(m_bench.Engine());
    VornEngine::UI::UIFactory::CreateEventSystem();
    auto* canvas =
        VornEngine::UI::UIFactory::CreateCanvas()->SceneObject()->GetComponent<VornEngine::UI::RectTransform>();
    ItemControlTemplates::Options options;
    options.size = {400.0f, 800.0f};
    options.rowHeight = 20.0f;
    options.scrollMode = ScrollMode::Continuous;
    list = ItemControlTemplates::CreateVirtualizingList(canvas, options);
    list->ItemDataBinding.Subscribe([](VornEngine::Object*, ItemDataBindingArgs& args) {
      if (auto* text = args.ItemPresenter->GetComponent<VornEngine::UI::TyxoVui>()) text->SetText(args.Item.ToText());
    });
    list->SetItems(Ints(kItems));
    Tick();
    Tick();
  }
  void Tick() { m_bench.Engine().Tick(kFrame); }
  void Key(VornEngine::KeyCode key, bool down) {
    m_input->State().Push(
        {.kind = down ? VornEngine::InputEvent::Kind::KeyPressed : VornEngine::InputEvent::Kind::KeyReleased,
         .key = key});
  }
  VirtualizingScrollRect& Scroll() { return *list->ScrollRect(); }

  List* list = nullptr;

 private:
  Tavrin::Testing::BenchEngine m_bench;
  VornEngine::InputSystem* m_input = nullptr;
};

// Bar: 16 ms. A screenful down and back, each with the frame that lays the rows out.
void BM_ScrollAScreenfulInAFrame(benchmark::State& state) {
  ListScene scene;
  int first = 1000;
  for (auto _ : state) {
    first = first == 1000 ? 1040 : 1000;
    scene.Scroll().SetRoundedIndex(first);
    scene.Tick();
  }
  state.counters["pool"] = scene.Scroll().ContainerCount();
}
BENCHMARK(BM_ScrollAScreenfulInAFrame)->Unit(benchmark::kMillisecond);

// Bar: 0.5 ms. One row down or up: one row moved and rebound.
void BM_ScrollOneRow(benchmark::State& state) {
  ListScene scene;
  int first = 1000;
  for (auto _ : state) {
    first = first == 1000 ? 1001 : 1000;
    scene.Scroll().SetRoundedIndex(first);
  }
}
BENCHMARK(BM_ScrollOneRow)->Unit(benchmark::kMicrosecond);

// Bar: 5 ms. To the end and back to the top: the whole pool rebound each way.
void BM_JumpToTheEnd(benchmark::State& state) {
  ListScene scene;
  bool atEnd = false;
  for (auto _ : state) {
    atEnd = !atEnd;
    scene.Scroll().SetRoundedIndex(atEnd ? kItems - 40 : 0);
  }
}
BENCHMARK(BM_JumpToTheEnd)->Unit(benchmark::kMicrosecond);

// Bar: 50 ms.
void BM_SetItems(benchmark::State& state) {
  ListScene scene;
  const ItemList items = Ints(kItems, 1);
  for (auto _ : state) scene.list->SetItems(items);
}
BENCHMARK(BM_SetItems)->Unit(benchmark::kMillisecond);

// Bar: 50 ms. Every item selected, then none (untimed).
void BM_SelectAll(benchmark::State& state) {
  ListScene scene;
  const ItemList all = *scene.list->Items();
  for (auto _ : state) {
    scene.list->SetSelectedItems(all);
    state.PauseTiming();
    scene.list->SetSelectedItems(std::nullopt);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_SelectAll)->Unit(benchmark::kMillisecond);

// Bar: 1 ms. A down-arrow press steps the selection in its frame (the release frame is untimed).
void BM_ArrowStep(benchmark::State& state) {
  ListScene scene;
  VornEngine::UI::EventSystem::Current()->SetSelectedObject(scene.list->SceneObject());
  scene.list->SetIsFocused(true);
  scene.list->SetSelectedIndex(500);
  for (auto _ : state) {
    scene.Key(VornEngine::KeyCode::DownArrow, true);
    scene.Tick();
    state.PauseTiming();
    scene.Key(VornEngine::KeyCode::DownArrow, false);
    scene.Tick();
    state.ResumeTiming();
  }
  state.counters["selected"] = scene.list->SelectedIndex();
}
BENCHMARK(BM_ArrowStep)->Unit(benchmark::kMicrosecond);

// Bar: 2 ms. A new item at the top of a list scrolled to its middle (removed again untimed).
void BM_InsertAtTheTop(benchmark::State& state) {
  ListScene scene;
  scene.Scroll().SetRoundedIndex(kItems / 2);
  const Reflection::Value item(-1);
  for (auto _ : state) {
    scene.list->Insert(0, item);
    state.PauseTiming();
    scene.list->DestroyItems({item}, true);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_InsertAtTheTop)->Unit(benchmark::kMicrosecond);

// Bar: 50 ms. The simple list binds a row object per item: 1,000 rows made and bound, then cleared (untimed).
void BM_SimpleListBindThousand(benchmark::State& state) {
  Tavrin::Testing::BenchEngine bench(RegisterBenchTypes);
  auto* canvas =
      VornEngine::UI::UIFactory::CreateCanvas()->SceneObject()->GetComponent<VornEngine::UI::RectTransform>();
  ListBox* list = ItemControlTemplates::CreateListBox(canvas, {});
  list->ItemDataBinding.Subscribe([](VornEngine::Object*, ItemDataBindingArgs& args) {
    if (auto* text = args.ItemPresenter->GetComponentInChildren<VornEngine::UI::TyxoVui>()) {
      text->SetText(args.Item.ToText());
    }
  });
  const ItemList items = Ints(1000);
  for (auto _ : state) {
    list->SetItems(items);
    state.PauseTiming();
    list->SetItems(ItemList{});
    bench.Engine().Tick(kFrame);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_SimpleListBindThousand)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Arbelt::UIControls
