// A docked layout of 20 leaf regions, one tab each with a few controls per content, on a 1920 x 1080 canvas:
// one resize step with the frame that settles it, one tab drag step with its frame, and building the layout with
// its frame.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/UIFactory.h"
#include "testing/bench_support/BenchEngine.h"
#include "ui_controls/DockPanel.h"
#include "ui_controls/DockTemplates.h"
#include "ui_controls/LayoutInfo.h"
#include "ui_controls/Region.h"
#include "ui_controls/Resizer.h"
#include "ui_controls/Tab.h"
#include "ui_controls/bench/ItemBench.h"

namespace Arbelt::UIControls {
namespace {

using Bench::RegisterBenchTypes;

constexpr float kFrame = 1.0f / 30.0f;
constexpr int kLeaves = 20;

class DockScene {
 public:
  DockScene() : m_bench(RegisterBenchTypes) {
    VornEngine::Screen::SetSimulated(1920, 1080, 96.0f);
    VornEngine::UI::UIFactory::CreateEventSystem();
    canvas = VornEngine::UI::UIFactory::CreateCanvas()->SceneObject()->GetComponent<VornEngine::UI::RectTransform>();
    panel = DockTemplates::CreateDockPanel(canvas);
    Tick();
  }
  void Tick() { m_bench.Engine().Tick(kFrame); }

  // A window's content: a panel with a label, a button and a toggle.
  VornEngine::UI::RectTransform* NewContent(int index) const {
    auto* content = VornEngine::SceneObject::Create("Window " + std::to_string(index))
                        ->AddComponent<VornEngine::UI::RectTransform>();
    VornEngine::UI::UIFactory::CreatePanel(content);
    VornEngine::UI::UIFactory::CreatePackageText(content, "Label");
    VornEngine::UI::UIFactory::CreateButton(content);
    VornEngine::UI::UIFactory::CreateToggle(content);
    return content;
  }
  // Splits alternating across and along, down to one leaf per window.
  std::shared_ptr<LayoutInfo> Tree(int first, int count, bool vertical) const {
    if (count == 1) return std::make_shared<LayoutInfo>(NewContent(first), "Window " + std::to_string(first), nullptr);
    const int half = count / 2;
    return std::make_shared<LayoutInfo>(vertical, Tree(first, half, !vertical), Tree(first + half, count - half, !vertical),
                                        0.5f);
  }
  void Build() {
    panel->RootRegion()->Build(Tree(0, kLeaves, false));
    Tick();
  }

  VornEngine::UI::RectTransform* canvas = nullptr;
  DockPanel* panel = nullptr;

 private:
  Tavrin::Testing::BenchEngine m_bench;
};

// Bar: 16 ms. The split between the root's two halves moved, the layout settled in the frame.
void BM_ResizerStepAndFrame(benchmark::State& state) {
  DockScene scene;
  scene.Build();
  scene.Tick();
  Resizer* handle = nullptr;
  for (Resizer* resizer : scene.panel->RootRegion()->GetChild(0)->SceneObject()->GetComponentsInChildren<Resizer>()) {
    if (resizer->OwnerRegion() == scene.panel->RootRegion()->GetChild(0) && resizer->Dx() == 1 && resizer->Dy() == 0) {
      handle = resizer;
    }
  }
  if (!handle || !handle->IsEnabled()) {
    state.SkipWithError("no working handle between the root's halves");
    return;
  }
  VornEngine::UI::PointerEventData data(nullptr);
  data.SetPosition({960, 540});
  handle->OnBeginDrag(data);
  float x = 900;
  for (auto _ : state) {
    x = x == 900 ? 1000 : 900;
    data.SetPosition({x, 540});
    handle->OnDrag(data);
    scene.Tick();
  }
  handle->OnEndDrag(data);
}
BENCHMARK(BM_ResizerStepAndFrame)->Unit(benchmark::kMillisecond);

// Bar: 16 ms. A tab dragged over the layout: each step casts the ray, finds the region and its zone, moves the
// dragged header into that region's strip and lays it out in the frame.
void BM_TabDragStepAndFrame(benchmark::State& state) {
  DockScene scene;
  scene.Build();
  scene.Tick();
  Region* source = scene.panel->RootRegion()->GetChild(0);
  while (source->HasChildren()) source = source->GetChild(0);
  Tab* tab = source->TabAt(0);
  VornEngine::UI::PointerEventData data(VornEngine::UI::EventSystem::Current());
  data.SetPosition({100, 1000});
  tab->OnInitializePotentialDrag(data);
  tab->OnBeginDrag(data);
  bool right = false;
  for (auto _ : state) {
    right = !right;
    data.SetPosition(right ? VornEngine::Vector2{1700, 300} : VornEngine::Vector2{1300, 700});
    tab->OnDrag(data);
    scene.Tick();
  }
  tab->OnEndDrag(data);
}
BENCHMARK(BM_TabDragStepAndFrame)->Unit(benchmark::kMillisecond);

// Bar: 50 ms. The layout built over the previous one (its windows closed), plus the frame; the windows' contents
// are made untimed.
void BM_BuildLayoutAndFrame(benchmark::State& state) {
  DockScene scene;
  for (auto _ : state) {
    state.PauseTiming();
    auto tree = scene.Tree(0, kLeaves, false);
    state.ResumeTiming();
    scene.panel->RootRegion()->Build(tree);
    scene.Tick();
  }
}
BENCHMARK(BM_BuildLayoutAndFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Arbelt::UIControls
