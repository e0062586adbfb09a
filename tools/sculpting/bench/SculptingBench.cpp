// One brush dab and its frame on a closed sphere of about 100,000 vertices as a sculpt model on a plain mesh
// object, on the calling thread: a Raise dab covering about 2 % and about 20 % of the vertices, the frame's push of
// it (vertices, bounds, engine normals), whole-model Laplacian smoothing at 25k, 50k and 100k vertices with its
// complexity, and, reported only, a Laplacian smooth dab, the exact seam search and a stroke's end work.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "platform/engine/SceneObject.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/graphics/MeshRenderer.h"
#include "testing/bench_support/BenchEngine.h"
#include "tools/sculpting/Carvix_Model.h"
#include "tools/sculpting/Carvix_Thread.h"
#include "tools/sculpting/LaplacianFilterSmoothing.h"
#include "tools/sculpting/RegisterSculptingTypes.h"
#include "tools/sculpting/SeamSearch.h"

namespace {

using Carvix::Carvix_Model;
using Carvix::SculptingInputData;
using VornEngine::Vector3;

// A unit sphere of rings × segments quads; the seam column and the poles repeat their vertices.
VornEngine::Mesh* Sphere(int rings, int segments) {
  std::vector<Vector3> v;
  std::vector<int> t;
  for (int r = 0; r <= rings; ++r) {
    const float polar = std::numbers::pi_v<float> * static_cast<float>(r) / static_cast<float>(rings);
    for (int s = 0; s <= segments; ++s) {
      const float azimuth = 2.0f * std::numbers::pi_v<float> * static_cast<float>(s) / static_cast<float>(segments);
      v.push_back({std::sin(polar) * std::cos(azimuth), std::cos(polar), std::sin(polar) * std::sin(azimuth)});
    }
  }
  for (int r = 0; r < rings; ++r) {
    for (int s = 0; s < segments; ++s) {
      const int a = r * (segments + 1) + s, b = a + 1, c = a + segments + 1, d = c + 1;
      t.insert(t.end(), {a, b, c, b, d, c});
    }
  }
  VornEngine::Mesh* mesh = VornEngine::Mesh::Create();
  mesh->SetIndexFormat(VornEngine::IndexFormat::UInt32);
  mesh->SetVertices(v);
  mesh->SetTriangles(t);
  mesh->RecalculateNormals();
  return mesh;
}

// The sphere (about `vertices` of them) as a registered model, and a Raise record on it.
class SphereScene {
 public:
  explicit SphereScene(int vertices) : m_engine(Carvix::RegisterSculptingTypes) {
    const int side = static_cast<int>(std::sqrt(static_cast<float>(vertices) / 2.0f));
    auto* object = VornEngine::SceneObject::Create("Sphere");
    object->AddComponent<VornEngine::MeshFilter>()->SetSharedMesh(Sphere(side, 2 * side));
    object->AddComponent<VornEngine::MeshRenderer>();
    model = object->AddComponent<Carvix_Model>();
    m_engine.Engine().Tick(1.0f / 30.0f);
    while (model->SeamSearchActive()) std::this_thread::yield();
    record->modelInput = model;
    record->worldPoint = {0, 0, -1};
    record->normalVector = {0, 0, -1};
    record->modelTransformData = {{0, 0, 0}, VornEngine::Quaternion::identity, Vector3::one};
    record->intensity = 0.01f;
  }
  std::size_t VertexCount() const {
    std::lock_guard lock(model->State()->mutex);
    return model->State()->working->m_vertices.size();
  }

  Carvix_Model* model = nullptr;
  std::shared_ptr<SculptingInputData> record = std::make_shared<SculptingInputData>();

 private:
  Tavrin::Testing::BenchEngine m_engine;
};

// The chord radius around a surface point that covers the share of a unit sphere: a cap of r² / 4.
float RadiusCovering(float share) { return std::sqrt(4.0f * share); }

void BM_RaiseDab(benchmark::State& state) {
  SphereScene scene(100000);
  scene.record->radius = RadiusCovering(static_cast<float>(state.range(0)) / 100.0f);
  for (auto _ : state) Carvix::Carvix_Thread::CX_ProcessVertices(*scene.record);
  state.counters["vertices"] = static_cast<double>(scene.VertexCount());
}
BENCHMARK(BM_RaiseDab)->Arg(2)->Arg(20)->Unit(benchmark::kMillisecond);

// A 20 % Raise dab outside the timing, then the timed work on the model.
template <class Work>
void AfterEachDab(benchmark::State& state, const Work& work) {
  SphereScene scene(100000);
  scene.record->radius = RadiusCovering(0.2f);
  for (auto _ : state) {
    state.PauseTiming();
    Carvix::Carvix_Thread::CX_ProcessVertices(*scene.record);
    state.ResumeTiming();
    work(*scene.model);
  }
}

// A frame's push of the finished pass.
void Push(Carvix_Model& model) {
  model.RefreshVertices();
  model.RecalculateBounds();
  model.RecalculateNormals(false);
}

void BM_PushFrame(benchmark::State& state) { AfterEachDab(state, Push); }
BENCHMARK(BM_PushFrame)->Unit(benchmark::kMillisecond);

void BM_LaplacianWholeModel(benchmark::State& state) {
  SphereScene scene(static_cast<int>(state.range(0)));
  std::vector<Vector3> vertices;
  std::vector<int> triangles;
  {
    std::lock_guard lock(scene.model->State()->mutex);
    vertices = scene.model->State()->working->m_vertices;
    triangles = scene.model->State()->working->m_triangles;
  }
  for (auto _ : state) {
    benchmark::DoNotOptimize(Carvix::LaplacianFilterSmoothing::LaplacianFilter(vertices, triangles, 1.5f));
  }
  state.SetComplexityN(static_cast<std::int64_t>(vertices.size()));
}
BENCHMARK(BM_LaplacianWholeModel)->Arg(25000)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

void BM_SmoothDab(benchmark::State& state) {
  SphereScene scene(100000);
  scene.record->radius = RadiusCovering(0.02f);
  scene.record->addParams->brushState = Carvix::BrushState::Smooth;
  for (auto _ : state) Carvix::Carvix_Thread::CX_ProcessVertices(*scene.record);
}
BENCHMARK(BM_SmoothDab)->Unit(benchmark::kMillisecond);

void BM_ExactSeamSearch(benchmark::State& state) {
  SphereScene scene(100000);
  std::vector<Vector3> vertices;
  {
    std::lock_guard lock(scene.model->State()->mutex);
    vertices = scene.model->State()->working->m_vertices;
  }
  std::atomic<float> progress{0};
  for (auto _ : state) benchmark::DoNotOptimize(Carvix::SeamSearch::Exact(vertices, {}, progress));
}
BENCHMARK(BM_ExactSeamSearch)->Unit(benchmark::kMillisecond);

// What a stroke's end does to the model: the final push and the collider (no editable mesh: no write-back).
void BM_StrokeEnd(benchmark::State& state) {
  AfterEachDab(state, [](Carvix_Model& model) {
    Push(model);
    model.RefreshMeshCollider();
  });
}
BENCHMARK(BM_StrokeEnd)->Unit(benchmark::kMillisecond);

}  // namespace
