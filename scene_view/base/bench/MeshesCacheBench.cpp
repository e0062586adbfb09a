// Refreshing the matrices of 10,000 cached transforms, and the per-frame check when none of them moved.

#include <benchmark/benchmark.h>

#include "platform/engine/RegisterEngineTypes.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/RegisterGraphicsTypes.h"
#include "scene_view/base/MeshesCache.h"
#include "scene_view/base/RegisterSceneViewBaseTypes.h"
#include "testing/bench_support/BenchEngine.h"

namespace {

using namespace VornEngine;
using Arbelt::QvCommon::CacheRefreshMode;
using Arbelt::QvCommon::MeshesCache;

constexpr int kTransforms = 10000;

using Tavrin::Testing::BenchEngine;

void RegisterMeshesCacheBenchTypes() {
  RegisterEngineTypes();
  RegisterGraphicsTypes();
  Arbelt::QvCommon::RegisterSceneViewBaseTypes();
}

MeshesCache* FilledCache() {
  auto* cache = SceneObject::Create("Cache")->AddComponent<MeshesCache>();
  Mesh* mesh = Mesh::Create();
  for (int i = 0; i < kTransforms; ++i) {
    Transform* transform = SceneObject::Create("Item")->Transform();
    transform->SetPosition({static_cast<float>(i % 100), static_cast<float>(i / 100), 0});
    cache->Add(mesh, transform);
  }
  cache->Refresh(false, 128);
  return cache;
}

void BM_RefreshMatrices(benchmark::State& state) {
  BenchEngine engine(RegisterMeshesCacheBenchTypes);
  MeshesCache* cache = FilledCache();
  for (auto _ : state) cache->Refresh(true, 128);
  state.SetItemsProcessed(state.iterations() * kTransforms);
}
BENCHMARK(BM_RefreshMatrices)->Unit(benchmark::kMillisecond);

// Every transform is compared with its stored pose and none has moved, so no refresh follows. Measured as whole
// headless frames, so the frame loop's own cost is included.
void BM_UnchangedTransformCheck(benchmark::State& state) {
  BenchEngine engine(RegisterMeshesCacheBenchTypes);
  MeshesCache* cache = FilledCache();
  cache->SetRefreshMode(CacheRefreshMode::OnTransformChange);
  for (int i = 0; i < kTransforms; ++i) engine.Engine().Tick(1.0f / 30.0f);  // stores every pose, one per frame
  for (auto _ : state) engine.Engine().Tick(1.0f / 30.0f);
  state.SetItemsProcessed(state.iterations() * kTransforms);
}
BENCHMARK(BM_UnchangedTransformCheck)->Unit(benchmark::kMillisecond);

}  // namespace
