// The editing screen controller's toolbar costs: building the hundred records, and refreshing them all together with
// the next frame's layout.

#include <benchmark/benchmark.h>

#include <memory>

#include "app/editing_screen/PlykitCustom.h"
#include "app/editing_screen/RegisterEditingScreenTypes.h"
#include "app/editing_screen/tests/ScreenParts.h"
#include "core/IOC.h"
#include "modelling_tool/base/tests/NeutralPlykitTool.h"
#include "platform/engine/SceneObject.h"
#include "testing/bench_support/BenchEngine.h"

namespace {

using Tavrin::PlykitCustom;
using VornEngine::SceneObject;

// A tool in Face mode with an element selection, so that a refresh shows and hides real work.
class FaceTool : public Arbelt::DeDudaziv::Testing::NeutralPlykitTool {
 public:
  Arbelt::DeDudaziv::PlykitToolMode Mode() const override { return mode; }
  bool HasSelection() override { return true; }
  Arbelt::DeDudaziv::PlykitToolMode mode = Arbelt::DeDudaziv::PlykitToolMode::Face;
};

void BM_AddButtons(benchmark::State& state) {
  Tavrin::Testing::BenchEngine engine(Tavrin::RegisterEditingScreenTypes);
  auto tool = std::make_shared<FaceTool>();
  Arbelt::QvCommon::IOC::Register<Arbelt::DeDudaziv::IPlykitTool>(tool);
  for (auto _ : state) {
    state.PauseTiming();
    PlykitCustom* screen = Tavrin::Testing::ScreenParts();
    state.ResumeTiming();
    screen->AddButtons();
    state.PauseTiming();
    SceneObject::DestroyImmediate(screen->SceneObject());
    state.ResumeTiming();
  }
  Arbelt::QvCommon::IOC::Unregister<Arbelt::DeDudaziv::IPlykitTool>(tool);
}
BENCHMARK(BM_AddButtons)->Unit(benchmark::kMillisecond);

// A mode change's refresh of every record, then the frame that lays the toolbars out again.
void BM_UpdateButtonsAndLayout(benchmark::State& state) {
  Tavrin::Testing::BenchEngine engine(Tavrin::RegisterEditingScreenTypes);
  auto tool = std::make_shared<FaceTool>();
  Arbelt::QvCommon::IOC::Register<Arbelt::DeDudaziv::IPlykitTool>(tool);
  PlykitCustom* screen = Tavrin::Testing::ScreenParts();
  screen->SceneObject()->SetActive(true);
  engine.Engine().Tick(1.0f / 30);
  for (auto _ : state) {
    tool->mode = tool->mode == Arbelt::DeDudaziv::PlykitToolMode::Face ? Arbelt::DeDudaziv::PlykitToolMode::Edge
                                                                       : Arbelt::DeDudaziv::PlykitToolMode::Face;
    screen->UpdateButtons();
    engine.Engine().Tick(1.0f / 30);
  }
  Arbelt::QvCommon::IOC::Unregister<Arbelt::DeDudaziv::IPlykitTool>(tool);
}
BENCHMARK(BM_UpdateButtonsAndLayout)->Unit(benchmark::kMicrosecond);

}  // namespace

