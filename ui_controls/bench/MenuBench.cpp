// Opening a top-bar menu of 200 entries in 10 submenus on a 1920 x 1080 canvas, with the frame that lays it out.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UIFactory.h"
#include "testing/bench_support/BenchEngine.h"
#include "ui_controls/DockTemplates.h"
#include "ui_controls/Menu.h"
#include "ui_controls/MenuItemInfo.h"
#include "ui_controls/bench/ItemBench.h"

namespace Arbelt::UIControls {
namespace {

constexpr float kFrame = 1.0f / 30.0f;

// Bar: 16 ms. Each submenu holds 20 entries; opening builds the 10 top rows and fits the menu.
void BM_OpenMenuAndFrame(benchmark::State& state) {
  Tavrin::Testing::BenchEngine bench(Bench::RegisterBenchTypes);
  VornEngine::Screen::SetSimulated(1920, 1080, 96.0f);
  VornEngine::UI::UIFactory::CreateEventSystem();
  auto* canvas =
      VornEngine::UI::UIFactory::CreateCanvas()->SceneObject()->GetComponent<VornEngine::UI::RectTransform>();
  Menu* menu = VornEngine::Object::Instantiate(DockTemplates::CreateMenu(), canvas);
  MenuItemList items;
  for (int submenu = 0; submenu < 10; ++submenu) {
    for (int entry = 0; entry < 20; ++entry) {
      auto item = std::make_shared<MenuItemInfo>();
      item->Path = "Group " + std::to_string(submenu) + "/Command " + std::to_string(entry);
      items.push_back(std::move(item));
    }
  }
  menu->SetMenuItems(items, false);
  bench.Engine().Tick(kFrame);
  for (auto _ : state) {
    menu->Open();
    bench.Engine().Tick(kFrame);
    state.PauseTiming();
    menu->Close();
    bench.Engine().Tick(kFrame);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OpenMenuAndFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Arbelt::UIControls
