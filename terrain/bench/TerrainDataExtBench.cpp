// Height edits through the terrain data edits as a brush stroke makes them: a 64 x 64 block (a brush's footprint)
// and the whole grid (an undo or a stamp) written and read at 513 and 1025 a side, and the collider's copy without
// holes refreshed after a stroke at 1025. A 64 x 64 write must stay far below a 60 Hz frame on one core.

#include <benchmark/benchmark.h>

#include <vector>

#include "platform/engine/SceneObject.h"
#include "platform/terrain/Terrain.h"
#include "platform/terrain/TerrainCollider.h"
#include "platform/terrain/TerrainData.h"
#include "terrain/RegisterTerrainEditorTypes.h"
#include "terrain/TerrainDataExt.h"
#include "testing/bench_support/BenchEngine.h"

namespace {

using Arbelt::QvTerrain::TerrainDataExt;
using VornEngine::Terrain;

struct Stroke {
  Tavrin::Testing::BenchEngine engine{[] { Arbelt::QvTerrain::RegisterTerrainEditorTypes(); }};
  Terrain* terrain = nullptr;
  int side = 0;
  int block = 0;

  explicit Stroke(const benchmark::State& state)
      : side(static_cast<int>(state.range(0))), block(state.range(1) == 0 ? side : static_cast<int>(state.range(1))) {
    VornEngine::SceneObject* object = TerrainDataExt::CreateTerrain();
    terrain = object->GetComponent<Terrain>();
    TerrainDataExt::SetTerrainData(*terrain, TerrainDataExt::DefaultTerrainData({400, 128, 400}, side));
  }
  std::vector<float> Block(float height) const {
    return std::vector<float>(static_cast<std::size_t>(block) * static_cast<std::size_t>(block), height);
  }
};

// Args: the grid's side, the block's side (0: the whole grid).
void BM_SetHeights(benchmark::State& state) {
  Stroke stroke(state);
  const std::vector<float> heights = stroke.Block(0.5f);
  for (auto _ : state) TerrainDataExt::SetHeights(*stroke.terrain, 0, 0, stroke.block, heights);
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(heights.size()));
}

void BM_GetHeights(benchmark::State& state) {
  Stroke stroke(state);
  for (auto _ : state) {
    benchmark::DoNotOptimize(TerrainDataExt::GetHeights(*stroke.terrain, 0, 0, stroke.block, stroke.block));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(stroke.block) * stroke.block);
}

void BM_TerrainColliderWithoutHoles(benchmark::State& state) {
  Stroke stroke(state);
  stroke.terrain->SceneObject()->GetComponent<VornEngine::TerrainCollider>()->SetTerrainData(
      stroke.terrain->TerrainData());
  for (auto _ : state) TerrainDataExt::TerrainColliderWithoutHoles(*stroke.terrain);
}

BENCHMARK(BM_SetHeights)->Args({513, 64})->Args({1025, 64})->Args({513, 0})->Args({1025, 0});
BENCHMARK(BM_GetHeights)->Args({513, 64})->Args({1025, 64})->Args({513, 0})->Args({1025, 0});
BENCHMARK(BM_TerrainColliderWithoutHoles)->Args({1025, 0});

}  // namespace
