// One brush frame on a 513 x 513 terrain 512 units a side (a unit a cell) with a 512 x 512 splat map of four
// layers: a Paint of the height, splat and holes brushes at radii of 10, 40 and 120 cells, and the press and release
// frames of a stroke (the whole-grid snapshot, the new state, the undo step and the collider's copy). Every one of
// them must fit a 60 Hz frame (16.7 ms) on one core.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/IRuntimeUndo.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/SceneObject.h"
#include "platform/graphics/Texture2D.h"
#include "platform/terrain/Terrain.h"
#include "platform/terrain/TerrainCollider.h"
#include "platform/terrain/TerrainData.h"
#include "platform/terrain/TerrainLayer.h"
#include "terrain/RegisterTerrainEditorTypes.h"
#include "terrain/TerrainBrush.h"
#include "terrain/TerrainHolesBrush.h"
#include "terrain/TerrainTextureBrush.h"
#include "testing/bench_support/BenchEngine.h"

namespace {

using Arbelt::QvTerrain::Brush;
using VornEngine::Terrain;

constexpr int kSide = 513;
constexpr int kSplat = 512;

enum BrushKind { kHeights, kSplatWeights, kHoles };

struct Scene {
  Tavrin::Testing::BenchEngine engine{[] { Arbelt::QvTerrain::RegisterTerrainEditorTypes(); }};
  Arbelt::QvCommon::IQvE* editor = Arbelt::QvCommon::IOC::Resolve<Arbelt::QvCommon::IQvE>();
  Terrain* terrain = nullptr;
  std::unique_ptr<Brush> brush;

  explicit Scene(BrushKind kind, float radius) {
    auto* data = VornEngine::DataAsset::Create<VornEngine::TerrainData>();
    data->SetHeightmapResolution(kSide);
    data->SetSize({kSplat, 100, kSplat});
    data->SetAlphamapResolution(kSplat);
    std::vector<VornEngine::TerrainLayer*> layers;
    for (int k = 0; k < 4; ++k) layers.push_back(VornEngine::DataAsset::Create<VornEngine::TerrainLayer>());
    data->SetTerrainLayers(layers);
    VornEngine::SceneObject* object = VornEngine::SceneObject::Create("Terrain");
    terrain = object->AddComponent<Terrain>();
    terrain->SetTerrainData(data);
    object->AddComponent<VornEngine::TerrainCollider>()->SetTerrainData(data);
    switch (kind) {
      case kHeights:
        brush = std::make_unique<Arbelt::QvTerrain::TerrainBrush>();
        break;
      case kSplatWeights:
        brush = std::make_unique<Arbelt::QvTerrain::TerrainTextureBrush>();
        break;
      case kHoles:
        brush = std::make_unique<Arbelt::QvTerrain::TerrainHolesBrush>();
        break;
    }
    brush->Terrain = terrain;
    brush->Texture = RoundShape();
    brush->Radius = radius;
  }

  static VornEngine::Texture2D* RoundShape() {
    constexpr int side = 64;
    VornEngine::Texture2D* texture = VornEngine::Texture2D::Create(side, side);
    for (int y = 0; y < side; ++y) {
      for (int x = 0; x < side; ++x) {
        const float r = std::hypot((x + 0.5f) / side - 0.5f, (y + 0.5f) / side - 0.5f) / 0.5f;
        texture->SetPixel(x, y, {1, 1, 1, std::clamp(1 - r, 0.0f, 1.0f)});
      }
    }
    texture->Apply();
    return texture;
  }
};

// Args: the brush, the radius in cells.
void BM_BrushPaint(benchmark::State& state) {
  Scene scene(static_cast<BrushKind>(state.range(0)), static_cast<float>(state.range(1)));
  scene.brush->BeginPaint();
  float value = 1.67f;
  for (auto _ : state) {
    scene.brush->Paint({256, 200, 256}, value, 0.5f);
    // Back and forth, so heights and weights never saturate into a cheaper case.
    value = -value;
  }
}

// Args: the brush.
void BM_BrushPressAndRelease(benchmark::State& state) {
  Scene scene(static_cast<BrushKind>(state.range(0)), 10);
  for (auto _ : state) {
    scene.brush->BeginPaint();
    scene.brush->EndPaint();
    state.PauseTiming();
    // The history would keep every stroke's two whole-grid states.
    scene.editor->Undo()->Purge();
    state.ResumeTiming();
  }
}

BENCHMARK(BM_BrushPaint)
    ->ArgNames({"brush", "radius"})
    ->ArgsProduct({{kHeights, kSplatWeights, kHoles}, {10, 40, 120}})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BrushPressAndRelease)
    ->ArgNames({"brush"})
    ->Args({kHeights})
    ->Args({kSplatWeights})
    ->Args({kHoles})
    ->Unit(benchmark::kMillisecond);

}  // namespace
