#include <benchmark/benchmark.h>

#include "platform/plykit/PolyMesh.h"
#include "platform/plykit/ShapeGenerator.h"

namespace {

using Plykit::PivotLocation;
using Plykit::ShapeGenerator;

// The largest sphere the dialog allows (327,680 faces), generated and compiled into engine arrays. Target: 600 ms.
void BM_Sphere7GeneratedAndCompiled(benchmark::State& state) {
  for (auto _ : state) {
    Plykit::PolyMesh mesh = ShapeGenerator::Sphere(PivotLocation::Center, 0.5f, 7);
    Plykit::CompiledMesh compiled = mesh.Compile();
    benchmark::DoNotOptimize(compiled.positions.data());
  }
}
BENCHMARK(BM_Sphere7GeneratedAndCompiled)->Unit(benchmark::kMillisecond);

// A dense torus: 100 x 100 quads, the dialog's largest.
void BM_Torus100(benchmark::State& state) {
  for (auto _ : state) {
    Plykit::PolyMesh mesh = ShapeGenerator::Torus(PivotLocation::Center, 100, 100);
    benchmark::DoNotOptimize(mesh.Positions().data());
  }
}
BENCHMARK(BM_Torus100)->Unit(benchmark::kMillisecond);

}  // namespace
