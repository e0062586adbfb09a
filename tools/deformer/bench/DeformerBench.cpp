// A point move on a looping curve of 40 segments (the renderer's positions-only refresh, run every frame while a
// point is dragged) and a level-2 subdivision of a mesh of 50,000 triangles.

#include <benchmark/benchmark.h>

#include <vector>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Vector3.h"
#include "platform/graphics/IndexFormat.h"
#include "platform/graphics/Mesh.h"
#include "testing/bench_support/BenchEngine.h"
#include "tools/deformer/CatmullRomSpline.h"
#include "tools/deformer/MeshSubdivider.h"
#include "tools/deformer/RegisterDeformerTypes.h"
#include "tools/deformer/SplineRenderer.h"

namespace {

using VornEngine::Vector3;

void BM_RefreshPositionsOnly(benchmark::State& state) {
  Tavrin::Testing::BenchEngine engine(&Arbelt::Spline3::RegisterDeformerTypes);
  auto* spline = VornEngine::SceneObject::Create("Curve")->AddComponent<Arbelt::Spline3::CatmullRomSpline>();
  std::vector<Vector3> points;
  for (int i = 0; i < 40; ++i) points.push_back({static_cast<float>(i % 7), 0, static_cast<float>(i)});
  spline->m_settings.resize(points.size());
  spline->m_controlPoints = points;
  spline->Renderer()->SetEnabled(true);
  engine.Engine().Tick(1.0f / 60);
  for (auto _ : state) spline->Refresh(true);
  state.counters["line vertices"] = spline->Renderer()->LineMesh()->VertexCount();
}
BENCHMARK(BM_RefreshPositionsOnly)->Unit(benchmark::kMicrosecond);

// A grid of two triangles a cell, cells x cells.
VornEngine::Mesh* Grid(int cells) {
  std::vector<Vector3> vertices;
  std::vector<int> triangles;
  const int side = cells + 1;
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) vertices.push_back({static_cast<float>(x), static_cast<float>(y), 0});
  }
  for (int y = 0; y < cells; ++y) {
    for (int x = 0; x < cells; ++x) {
      const int i = y * side + x;
      triangles.insert(triangles.end(), {i, i + side, i + side + 1, i, i + side + 1, i + 1});
    }
  }
  VornEngine::Mesh* mesh = VornEngine::Mesh::Create();
  mesh->SetIndexFormat(VornEngine::IndexFormat::UInt32);
  mesh->SetVertices(vertices);
  mesh->SetTriangles(triangles);
  return mesh;
}

void BM_SubdivideLevel2(benchmark::State& state) {
  Tavrin::Testing::BenchEngine engine(&Arbelt::Spline3::RegisterDeformerTypes);
  const VornEngine::Mesh* mesh = Grid(158);  // 49,928 triangles
  for (auto _ : state) {
    VornEngine::Mesh* result = Arbelt::MeshDeformer3::MeshSubdivider::Subdivide(*mesh, 2);
    benchmark::DoNotOptimize(result);
    VornEngine::Object::DestroyImmediate(result);
  }
  state.counters["triangles"] = static_cast<double>(mesh->GetTriangles(0).size() / 3);
}
BENCHMARK(BM_SubdivideLevel2)->Unit(benchmark::kMillisecond);

}  // namespace
