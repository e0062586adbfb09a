// A point move on a looping curve of 40 segments (the renderer's positions-only refresh, run every frame while a
// point is dragged), a dragged point of a deformer bending 8 copies of a 20,000-vertex mesh, and a level-2
// subdivision of a mesh of 50,000 triangles.

#include <benchmark/benchmark.h>

#include <vector>

#include <cmath>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Vector3.h"
#include "platform/graphics/IndexFormat.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/physics/MeshCollider.h"
#include "testing/bench_support/BenchEngine.h"
#include "tools/deformer/CatmullRomSpline.h"
#include "tools/deformer/Deformer.h"
#include "tools/deformer/MeshSubdivider.h"
#include "tools/deformer/RegisterDeformerTypes.h"
#include "tools/deformer/SplineRenderer.h"

namespace {

using VornEngine::Vector3;

// A curve's renderer starts disabled and looks its curve up on its first frame, so the setup
// enables it and ticks once before the timing. The points do not change between iterations: the
// cost measured is that of sampling 40 segments at 21 points each and rewriting the vertices.
void BM_RefreshPositionsOnly(benchmark::State& state) {
  Tavrin::Testing::BenchEngine engine(&Arbelt::Spline3::RegisterDeformerTypes);
  auto* spline = VornEngine::SceneObject::Create("Curve")->AddComponent<Arbelt::Spline3::CatmullRomSpline>();
  std::vector<Vector3> points;
  for (int i = 0; i < 40; ++i) points.push_back({static_cast<float>(i % 7), 0, static_cast<float>(i)});
  // One settings record per control point; the two lists are kept at the same length.
  spline->m_settings.resize(points.size());
  spline->m_controlPoints = points;
  spline->Renderer()->SetEnabled(true);
  engine.Engine().Tick(1.0f / 60);
  for (auto _ : state) spline->Refresh(true);
  state.counters["line vertices"] = spline->Renderer()->LineMesh()->VertexCount();
}
BENCHMARK(BM_RefreshPositionsOnly)->Unit(benchmark::kMicrosecond);

// An open cylinder along z from -1 to 1: rings of 32 columns plus the doubled seam column.
VornEngine::Mesh* Cylinder(int rings) {
  constexpr int kColumns = 33;
  std::vector<Vector3> vertices;
  std::vector<int> triangles;
  for (int r = 0; r < rings; ++r) {
    for (int c = 0; c < kColumns; ++c) {
      // Column 32 lies at the full turn, on top of column 0, so the seam has vertices of its own.
      // Dividing by rings - 1 puts the last ring at z = 1 and needs at least two rings.
      const float angle = 6.2831853f * static_cast<float>(c) / (kColumns - 1);
      vertices.push_back({std::cos(angle), std::sin(angle), -1 + 2 * static_cast<float>(r) / (rings - 1)});
    }
  }
  for (int r = 0; r + 1 < rings; ++r) {
    for (int c = 0; c + 1 < kColumns; ++c) {
      const int i = r * kColumns + c;
      // Splits the cell along the diagonal from i + 1 to i + kColumns. The first cell gives (0, 1,
      // 33) and (1, 34, 33).
      triangles.insert(triangles.end(), {i, i + 1, i + kColumns, i + 1, i + kColumns + 1, i + kColumns});
    }
  }
  VornEngine::Mesh* mesh = VornEngine::Mesh::Create();
  mesh->SetIndexFormat(VornEngine::IndexFormat::UInt32);
  mesh->SetVertices(vertices);
  mesh->SetTriangles(triangles);
  mesh->RecalculateNormals();
  return mesh;
}

// One frame of a drag: the point moves, six copies are bent again and every seam is blended.
void BM_DragDeformerPoint(benchmark::State& state) {
  Tavrin::Testing::BenchEngine engine(&Arbelt::Spline3::RegisterDeformerTypes);
  // 606 rings of 33 columns are 19,998 vertices.
  VornEngine::Mesh* mesh = Cylinder(606);
  VornEngine::SceneObject* object = VornEngine::SceneObject::Create("Model");
  object->AddComponent<VornEngine::MeshFilter>()->SetSharedMesh(mesh);
  object->AddComponent<VornEngine::MeshRenderer>();
  object->AddComponent<VornEngine::MeshCollider>()->SetSharedMesh(mesh);
  auto* deformer = object->AddComponent<Arbelt::MeshDeformer3::Deformer>();
  engine.Engine().Tick(1.0f / 60);
  std::vector<Vector3> points;
  // The points run from z = -3 to 17 in steps of 2, which is also the length of the cylinder.
  // Between points 1 and 9 lie 8 spans, one for each copy.
  for (int i = 0; i < 11; ++i) points.push_back({0, 0, -3 + 2 * static_cast<float>(i)});
  deformer->SetLocalControlPoints(points);
  deformer->SetSettings(std::vector<Arbelt::Spline3::ControlPointSettings>(points.size()));
  deformer->Refresh(true, -1);
  float offset = 0;
  for (auto _ : state) {
    // Climbs by 0.01 to just past 1 and then falls back to 0, so each iteration sets a position
    // that differs from the previous one and the curve stays near its starting shape.
    offset = offset > 1 ? 0 : offset + 0.01f;
    deformer->SetLocalControlPoint(5, {offset, 0, 7});
  }
  state.counters["copies"] = static_cast<double>(deformer->Segments().size());
  state.counters["vertices"] = mesh->VertexCount();
}
BENCHMARK(BM_DragDeformerPoint)->Unit(benchmark::kMillisecond);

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
      // The two triangles share the diagonal from i to i + side + 1. With 158 cells a row holds
      // 159 vertices, and the first cell gives (0, 159, 160) and (0, 160, 1).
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
    // Destroyed at once because no tick runs inside the loop and the results would pile up. The
    // release is part of the measured time.
    VornEngine::Object::DestroyImmediate(result);
  }
  // Counts the triangles of the input, three indices each, not those of the result.
  state.counters["triangles"] = static_cast<double>(mesh->GetTriangles(0).size() / 3);
}
BENCHMARK(BM_SubdivideLevel2)->Unit(benchmark::kMillisecond);

}  // namespace
