// One frame of an area lift on a 513 x 513 terrain, over a 129 x 129-sample area in its middle: the brush-weighted
// heights of the block and their write into the terrain (which refreshes its collider's copy), the work the area
// handle does on every frame of an arrow drag. Side by side: no brush (an even lift), an opaque square shape and a
// soft round one at 256 x 256 pixels, and the soft one at opacity 50 (half its samples below the threshold). Each
// must fit a 60 Hz frame (16.7 ms) on one core.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "platform/engine/DataAsset.h"
#include "platform/engine/SceneObject.h"
#include "platform/graphics/Texture2D.h"
#include "platform/terrain/Terrain.h"
#include "platform/terrain/TerrainCollider.h"
#include "platform/terrain/TerrainData.h"
#include "terrain/AreaLift.h"
#include "terrain/RegisterTerrainEditorTypes.h"
#include "terrain/TerrainDataExt.h"
#include "testing/bench_support/BenchEngine.h"

namespace {

using Arbelt::QvTerrain::AreaLiftBlock;

constexpr int kSide = 513;
constexpr int kArea = 129;
constexpr int kCorner = (kSide - kArea) / 2;
constexpr int kShape = 256;

enum ShapeKind { kNone, kOpaque, kSoft, kSoftHalf };

VornEngine::Texture2D* AreaShape(bool soft) {
  VornEngine::Texture2D* texture = VornEngine::Texture2D::Create(kShape, kShape);
  for (int y = 0; y < kShape; ++y) {
    for (int x = 0; x < kShape; ++x) {
      const float u = (x + 0.5f) / kShape - 0.5f;
      const float v = (y + 0.5f) / kShape - 0.5f;
      texture->SetPixel(x, y, {1, 1, 1, soft ? std::clamp(1 - std::hypot(u, v) / 0.5f, 0.0f, 1.0f) : 1.0f});
    }
  }
  texture->Apply();
  return texture;
}

void BM_AreaLiftFrame(benchmark::State& state) {
  Tavrin::Testing::BenchEngine engine{[] { Arbelt::QvTerrain::RegisterTerrainEditorTypes(); }};
  auto* data = VornEngine::DataAsset::Create<VornEngine::TerrainData>();
  data->SetHeightmapResolution(kSide);
  data->SetSize({512, 100, 512});
  VornEngine::SceneObject* object = VornEngine::SceneObject::Create("Terrain");
  auto* terrain = object->AddComponent<VornEngine::Terrain>();
  terrain->SetTerrainData(data);
  object->AddComponent<VornEngine::TerrainCollider>()->SetTerrainData(data);

  const auto kind = static_cast<ShapeKind>(state.range(0));
  VornEngine::Texture2D* brush = kind == kNone ? nullptr : AreaShape(kind != kOpaque);
  const float threshold = kind == kSoftHalf ? 0.5f : 0.0f;
  AreaLiftBlock block;
  block.width = kArea;
  block.height = kArea;
  std::optional<std::vector<float>> begin =
      Arbelt::QvTerrain::TerrainDataExt::GetHeights(*terrain, kCorner, kCorner, kArea, kArea);
  if (!begin) {
    state.SkipWithError("the terrain gave no heights");
    return;
  }
  block.beginHeights = std::move(*begin);
  std::vector<float> lifted;
  float dh = 0;
  for (auto _ : state) {
    dh = dh > 0.5f ? 0 : dh + 0.01f;
    Arbelt::QvTerrain::LiftAreaHeights(block, dh, brush, threshold, lifted);
    Arbelt::QvTerrain::TerrainDataExt::SetHeights(*terrain, kCorner, kCorner, kArea, lifted);
  }
}
BENCHMARK(BM_AreaLiftFrame)
    ->ArgName("shape")
    ->Arg(kNone)
    ->Arg(kOpaque)
    ->Arg(kSoft)
    ->Arg(kSoftHalf)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
