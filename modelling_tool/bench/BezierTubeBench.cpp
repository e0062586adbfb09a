// The bezier tube sweep: a path of 100 points, 16 samples per segment and 8 sides, rebuilt into one target mesh.

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "mesh/BezierPoint.h"
#include "mesh/PKSpline.h"
#include "modelling_tool/RegisterModellingToolTypes.h"
#include "platform/plykit/PolyMeshComponent.h"
#include "testing/bench_support/BenchEngine.h"

namespace {

using Arbelt::PlykitIntegration::BezierPoint;
using Arbelt::PlykitIntegration::PKSpline;
using VornEngine::Quaternion;
using VornEngine::Vector3;

// A winding path through space, its handles a third of the way to the neighbours.
std::vector<BezierPoint> WindingPath(int count) {
  std::vector<BezierPoint> points;
  for (int i = 0; i < count; ++i) {
    const float t = static_cast<float>(i);
    const Vector3 p{t, std::sin(t * 0.5f) * 2, std::cos(t * 0.3f) * 2};
    const Vector3 along{1, 0, 0};
    points.emplace_back(p, p - along * 0.33f, p + along * 0.33f, Quaternion::Euler(0, 0, t * 3));
  }
  return points;
}

void BM_BezierTubeSweep(benchmark::State& state) {
  Tavrin::Testing::BenchEngine engine(Arbelt::DeDudaziv::RegisterModellingToolTypes);
  const std::vector<BezierPoint> path = WindingPath(100);
  Plykit::PolyMeshComponent* target = PKSpline::Extrude(path, 0.5f, 16, 8, false, true);
  for (auto _ : state) {
    benchmark::DoNotOptimize(PKSpline::Extrude(path, 0.5f, 16, 8, false, true, target));
  }
  state.counters["faces"] = static_cast<double>(target->Mesh().FaceCount());
}
BENCHMARK(BM_BezierTubeSweep)->Unit(benchmark::kMillisecond);

}  // namespace
