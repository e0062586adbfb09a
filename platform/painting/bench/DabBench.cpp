// Dabs of the sphere brush into a 2048 x 2048 paint texture on a 50,000-triangle grid: one large dab (about 5% of
// the texture, the dab alone), and a frame of a stroke: 16 smaller dabs a quarter radius apart, then their upload.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/engine/Matrix4x4.h"
#include "platform/engine/RegisterEngineTypes.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/RegisterGraphicsTypes.h"
#include "platform/graphics/Shader.h"
#include "platform/painting/Dab.h"
#include "platform/painting/MeshSurface.h"
#include "platform/painting/PaintCanvas.h"
#include "platform/painting/SphereBrush.h"
#include "platform/physics/RegisterPhysicsTypes.h"
#include "platform/painting/RegisterPaintingTypes.h"
#include "testing/bench_support/BenchEngine.h"

namespace {

using namespace VornEngine;

constexpr int kTexture = 2048;
constexpr int kCells = 158;  // 2 x 158 x 158 = 49,928 triangles

// A grid over x, y in -1..1 at z = 0 with texture coordinates 0..1.
Mesh* Grid() {
  std::vector<Vector3> positions;
  std::vector<Vector2> uvs;
  for (int j = 0; j <= kCells; ++j) {
    for (int i = 0; i <= kCells; ++i) {
      const float u = static_cast<float>(i) / kCells, v = static_cast<float>(j) / kCells;
      positions.push_back({u * 2 - 1, v * 2 - 1, 0});
      uvs.push_back({u, v});
    }
  }
  std::vector<int> triangles;
  for (int j = 0; j < kCells; ++j) {
    for (int i = 0; i < kCells; ++i) {
      const int k = j * (kCells + 1) + i;
      triangles.insert(triangles.end(), {k, k + kCells + 1, k + kCells + 2, k, k + kCells + 2, k + 1});
    }
  }
  Mesh* mesh = Mesh::Create();
  mesh->SetIndexFormat(IndexFormat::UInt32);
  mesh->SetVertices(positions);
  mesh->SetUv(uvs);
  mesh->SetTriangles(triangles);
  return mesh;
}

struct Scene {
  Tavrin::Testing::BenchEngine engine{[] {
    RegisterEngineTypes();
    RegisterGraphicsTypes();
    RegisterPhysicsTypes();
    Painting::RegisterPaintingTypes();
  }};
  Material* material = Material::Create(Shader::Find("Unlit/Texture"));
  std::shared_ptr<Painting::PaintCanvas> canvas = Painting::PaintCanvas::For(*material, "_MainTex", kTexture, kTexture);
  std::shared_ptr<Painting::MeshSurface> surface = Painting::MeshSurface::For(*Grid(), 0);
  Painting::SphereBrush brush;

  // The mesh's coverage of the texture is worked out on the first dab that fixes seams and kept: one dab before the
  // timing keeps it out of the figures.
  void WarmUp() {
    Painting::Dab(brush, {{0, 0, 0}, {0, 0, 1}, 1}, *surface, Matrix4x4::identity, *canvas, true);
  }
};

void BM_OneDabOfFivePercent(benchmark::State& state) {
  Scene scene;
  scene.brush.Radius = 0.252f;  // 258 texels: pi r^2 is 5% of the texture
  scene.brush.Opacity = 0.01f;
  scene.WarmUp();
  for (auto _ : state) {
    benchmark::DoNotOptimize(Painting::Dab(scene.brush, {{0, 0, 0}, {0, 0, 1}, 1}, *scene.surface,
                                           Matrix4x4::identity, *scene.canvas, true));
  }
}

void BM_FrameOfSixteenDabsAndUpload(benchmark::State& state) {
  Scene scene;
  scene.brush.Radius = 0.05f;
  scene.brush.Opacity = 0.01f;
  scene.WarmUp();
  for (auto _ : state) {
    for (int dab = 0; dab < 16; ++dab) {
      const float x = -0.2f + dab * scene.brush.Radius * 0.25f;
      Painting::Dab(scene.brush, {{x, 0, 0}, {0, 0, 1}, 1}, *scene.surface, Matrix4x4::identity, *scene.canvas, true);
    }
    scene.canvas->Upload();
  }
}

BENCHMARK(BM_OneDabOfFivePercent)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameOfSixteenDabsAndUpload)->Unit(benchmark::kMillisecond);

}  // namespace
