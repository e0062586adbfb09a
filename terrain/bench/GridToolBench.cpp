// The grid tool on a 513 x 513 terrain 400 units a side, so a 41 x 41 grid 10 apart (16 samples a cell): the live
// update of one dragged handle, which runs every frame of a single-handle drag, and a release of one handle, which
// adds the whole-heightmap snapshot, the state's snapshot, the collider's copy and the undo step. The live update must
// fit a 60 Hz frame (16.7 ms) on one core.

#include <benchmark/benchmark.h>

#include <vector>

#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/IRuntimeSelection.h"
#include "core/IRuntimeUndo.h"
#include "inspector/ICustomSelectionComponent.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/terrain/Terrain.h"
#include "platform/terrain/TerrainCollider.h"
#include "platform/terrain/TerrainData.h"
#include "terrain/RegisterTerrainEditorTypes.h"
#include "terrain/TerrainCutoutMaskRenderer.h"
#include "terrain/TerrainGridHandle.h"
#include "terrain/TerrainGridTemplates.h"
#include "terrain/TerrainGridTool.h"
#include "testing/bench_support/BenchEngine.h"

namespace {

using Arbelt::QvTerrain::TerrainGridTool;

constexpr int kSide = 513;
constexpr int kMiddle = 20 + 41 * 20;  // the handle at (20, 20)

struct GridScene {
  Tavrin::Testing::BenchEngine engine{[] { Arbelt::QvTerrain::RegisterTerrainEditorTypes(); }};
  Arbelt::QvCommon::IQvE* editor = Arbelt::QvCommon::IOC::Resolve<Arbelt::QvCommon::IQvE>();
  TerrainGridTool* tool = nullptr;

  explicit GridScene(Arbelt::QvTerrain::GridInterpolation mode) {
    auto* data = VornEngine::DataAsset::Create<VornEngine::TerrainData>();
    data->SetHeightmapResolution(kSide);
    data->SetSize({400, 100, 400});
    VornEngine::SceneObject* object = VornEngine::SceneObject::Create("Terrain");
    object->AddComponent<VornEngine::Terrain>()->SetTerrainData(data);
    object->AddComponent<VornEngine::TerrainCollider>()->SetTerrainData(data);
    VornEngine::SceneObject::Create("Masks")->AddComponent<Arbelt::QvTerrain::TerrainCutoutMaskRenderer>();
    tool = Arbelt::QvTerrain::TerrainGridTemplates::CreateGridTool();
    editor->Selection()->SetActiveObject(object);
    tool->SetIsActive(true);
    tool->State()->Interpolation = mode;
    Arbelt::QvCommon::IOC::Resolve<Arbelt::DaRevadi::ICustomSelectionComponent>()->Selection()->SetObjects(
        {VornEngine::Ref<VornEngine::Object>(tool->GridHandle(kMiddle)->SceneObject())});
  }
};

void BM_GridLiveUpdate(benchmark::State& state) {
  GridScene scene(static_cast<Arbelt::QvTerrain::GridInterpolation>(state.range(0)));
  Arbelt::QvTerrain::TerrainGridHandle* handle = scene.tool->GridHandle(kMiddle);
  float offset = 0;
  for (auto _ : state) {
    offset = offset > 10 ? 0 : offset + 0.5f;
    handle->SetLocalPostion({200, offset, 200});
    scene.tool->UpdateTerrain(kMiddle, handle->GetLocalPosition());
  }
}
BENCHMARK(BM_GridLiveUpdate)->ArgName("bicubic")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

void BM_GridRelease(benchmark::State& state) {
  GridScene scene(Arbelt::QvTerrain::GridInterpolation::Bicubic);
  Arbelt::QvTerrain::TerrainGridHandle* handle = scene.tool->GridHandle(kMiddle);
  float offset = 0;
  for (auto _ : state) {
    offset = offset > 10 ? 0 : offset + 0.5f;
    handle->SetLocalPostion({200, offset, 200});
    scene.tool->UpdateSelectedAndRecord();
    state.PauseTiming();
    scene.editor->Undo()->Purge();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_GridRelease)->Unit(benchmark::kMillisecond);

}  // namespace
