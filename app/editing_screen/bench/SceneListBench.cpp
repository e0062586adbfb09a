// The scene-object list's refresh with 50 rows and their 128 x 128 previews on the recording back end (aim 100 ms):
// it runs after every toast while the list is open.

#include <benchmark/benchmark.h>

#include <string>

#include "app/editing_screen/ModalManagerView.h"
#include "app/editing_screen/RegisterEditingScreenTypes.h"
#include "app/editing_screen/UIModalManager.h"
#include "core/ExposeToEditor.h"
#include "core/IOC.h"
#include "core/IQvE.h"
#include "mesh/model/PKMesh.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/plykit/ShapeGenerator.h"
#include "platform/plykit/ShapeObjects.h"
#include "platform/ui/UIFactory.h"
#include "testing/bench_support/BenchEngine.h"

namespace {

// Every object is built and the list filled once before the timed loop, so an iteration costs a
// refresh alone.
void BM_SceneListRefresh(benchmark::State& state) {
  Tavrin::Testing::BenchEngine engine(&Tavrin::RegisterEditingScreenTypes);
  Arbelt::QvCommon::IOC::Resolve<Arbelt::QvCommon::IQvE>();
  VornEngine::UI::UIFactory::CreateEventSystem();
  VornEngine::UI::Canvas* canvas = VornEngine::UI::UIFactory::CreateCanvas();
  Tavrin::UIModalManager* manager =
      Tavrin::ModalManagerView::Build(*canvas, *VornEngine::SceneObject::Create("Screen"));
  manager->SceneGrid = VornEngine::SceneObject::Create("Grid");
  for (int i = 0; i < state.range(0); ++i) {
    VornEngine::SceneObject* cube =
        Plykit::CreateMeshObject(Plykit::ShapeGenerator::Cube(), "Cube " + std::to_string(i))->SceneObject();
    // Cubes stand 2 apart along x, so with 50 of them the last is at 98 and no two share a place.
    cube->Transform()->SetPosition({static_cast<float>(i) * 2, 0, 0});
    cube->AddComponent<Arbelt::PlykitIntegration::PKMesh>();
    cube->AddComponent<Arbelt::QvCommon::ExposeToEditor>();
  }
  // One frame runs between adding the components and the first fill, which keeps their first-frame
  // work out of the measurement.
  engine.Engine().Tick(1.0f / 30);
  Tavrin::UIModalManager::LoadExposeToEditor();
  // A list short of rows would give a flattering time, so the run is marked as failed and left
  // before the loop starts.
  if (manager->SceneViewScrollView->ChildCount() != state.range(0)) {
    state.SkipWithError("the list does not hold a row per object");
    return;
  }
  // The list already holds its rows here, so each pass measures refreshing a filled list, not the
  // first fill.
  for (auto _ : state) Tavrin::UIModalManager::LoadExposeToEditor();
}
BENCHMARK(BM_SceneListRefresh)->Arg(50)->Unit(benchmark::kMillisecond);

}  // namespace
