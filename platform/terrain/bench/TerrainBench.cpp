// Ray casts against one terrain collider at three grid sizes: steep rays (a tap from a view looking down) cross a few
// cells whatever the grid, so their cost should barely grow with it; rays along the ground (a view from near the
// ground) cross a row of cells, so theirs grows with the side, not with the grid's area. Beside them, what drawing
// pays after an edit: the surface's vertices written again (every height change) and the splat control texture.

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "platform/engine/DataAsset.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/RegisterEngineTypes.h"
#include "platform/engine/SceneObject.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/RegisterGraphicsTypes.h"
#include "platform/graphics/Texture2D.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/RegisterPhysicsTypes.h"
#include "platform/terrain/RegisterTerrainTypes.h"
#include "platform/terrain/TerrainCollider.h"
#include "platform/terrain/TerrainData.h"
#include "platform/terrain/TerrainLayer.h"
#include "platform/terrain/TerrainSurface.h"
#include "testing/bench_support/BenchEngine.h"

namespace {

using namespace VornEngine;

constexpr float kSide = 1000;

TerrainCollider* MakeTerrain(int resolution) {
  auto* data = DataAsset::Create<TerrainData>();
  data->SetHeightmapResolution(resolution);
  data->SetSize({kSide, 100, kSide});
  std::vector<float> heights;
  heights.reserve(static_cast<std::size_t>(resolution) * static_cast<std::size_t>(resolution));
  for (int z = 0; z < resolution; ++z)
    for (int x = 0; x < resolution; ++x)
      heights.push_back(0.5f + 0.4f * std::sin(0.05f * static_cast<float>(x)) * std::cos(0.03f * static_cast<float>(z)));
  data->SetHeights(0, 0, resolution, heights);
  auto* collider = SceneObject::Create("Terrain")->AddComponent<TerrainCollider>();
  collider->SetTerrainData(data);
  return collider;
}

// Rays aimed at random points of the terrain from height units above them, set off sideways by up to spread.
Tavrin::Testing::BenchEngine TerrainEngine() {
  return Tavrin::Testing::BenchEngine([] {
    RegisterEngineTypes();
    RegisterGraphicsTypes();
    RegisterPhysicsTypes();
    RegisterTerrainTypes();
  });
}

void Cast(benchmark::State& state, float height, float spread) {
  Tavrin::Testing::BenchEngine engine = TerrainEngine();
  TerrainCollider* collider = MakeTerrain(static_cast<int>(state.range(0)));
  std::mt19937 random(3);
  std::uniform_real_distribution<float> across(0, kSide);
  std::uniform_real_distribution<float> aside(-spread, spread);
  std::vector<Ray> rays;
  for (int i = 0; i < 1024; ++i) {
    const Vector3 target{across(random), 0, across(random)};
    const Vector3 origin = target + Vector3{aside(random), height, aside(random)};
    rays.emplace_back(origin, target - origin);
  }
  std::size_t next = 0;
  int hits = 0;
  for (auto _ : state) {
    RaycastHit hit;
    hits += collider->Raycast(rays[next++ % rays.size()], hit, Mathf::Infinity) ? 1 : 0;
    benchmark::DoNotOptimize(hit);
  }
  state.counters["hit share"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}

// Looking down from 2000 units, 20 at most aside: a cell or two a ray.
void BM_TerrainRaycastSteep(benchmark::State& state) { Cast(state, 2000, 20); }
// From just above the hills, up to half the terrain away: a long row of cells a ray.
void BM_TerrainRaycastAlongTheGround(benchmark::State& state) { Cast(state, 95, kSide / 2); }

// The height field's positions and normals written into its mesh, as after a brush stroke's height change.
void BM_TerrainSurfaceVertices(benchmark::State& state) {
  Tavrin::Testing::BenchEngine engine = TerrainEngine();
  const TerrainData& data = *MakeTerrain(static_cast<int>(state.range(0)))->TerrainData();
  Mesh* mesh = Mesh::Create();
  for (auto _ : state) WriteSurfaceVertices(data, *mesh);
}

// The splat weights of two layers turned into the control texture, as after a paint stroke.
void BM_TerrainControlTexture(benchmark::State& state) {
  Tavrin::Testing::BenchEngine engine = TerrainEngine();
  TerrainData& data = *MakeTerrain(129)->TerrainData();
  data.SetAlphamapResolution(static_cast<int>(state.range(0)));
  data.SetTerrainLayers({DataAsset::Create<TerrainLayer>(), DataAsset::Create<TerrainLayer>()});
  Texture2D* texture = Texture2D::Create(1, 1, TextureFormat::RGBA32, false, true);
  for (auto _ : state) WriteControlTexture(data, *texture);
}

BENCHMARK(BM_TerrainSurfaceVertices)->Arg(513)->Arg(1025)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TerrainControlTexture)->Arg(512)->Arg(1024)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TerrainRaycastSteep)->Arg(129)->Arg(513)->Arg(2049);
BENCHMARK(BM_TerrainRaycastAlongTheGround)->Arg(129)->Arg(513)->Arg(2049);

}  // namespace
