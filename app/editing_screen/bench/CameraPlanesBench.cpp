// The clip planes' scene bounds over a thousand editable objects (aim 1 ms), taken each time the render workspace
// opens.

#include <benchmark/benchmark.h>

#include <string>

#include "app/editing_screen/AutoAdjustCameraPlanes.h"
#include "app/editing_screen/RegisterEditingScreenTypes.h"
#include "core/ExposeToEditor.h"
#include "core/IOC.h"
#include "core/IQvE.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/plykit/ShapeGenerator.h"
#include "platform/plykit/ShapeObjects.h"
#include "testing/bench_support/BenchEngine.h"

namespace {

void BM_CalculateSceneBounds(benchmark::State& state) {
  Tavrin::Testing::BenchEngine engine(Tavrin::RegisterEditingScreenTypes);
  // The editor's object registry lists the objects exposed after it started.
  Arbelt::QvCommon::IOC::Resolve<Arbelt::QvCommon::IQvE>();
  for (int i = 0; i < state.range(0); ++i) {
    VornEngine::SceneObject* cube =
        Plykit::CreateMeshObject(Plykit::ShapeGenerator::Cube(), "Cube " + std::to_string(i))->SceneObject();
    cube->Transform()->SetPosition({static_cast<float>(i % 40) * 2, static_cast<float>(i / 40) * 2, 0});
    cube->AddComponent<Arbelt::QvCommon::ExposeToEditor>();
  }
  engine.Engine().Tick(1.0f / 30);
  if (Tavrin::AutoAdjustCameraPlanes::CalculateSceneBounds().Size().SqrMagnitude() == 0) {
    state.SkipWithError("the objects are not registered");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(Tavrin::AutoAdjustCameraPlanes::CalculateSceneBounds());
}
BENCHMARK(BM_CalculateSceneBounds)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
