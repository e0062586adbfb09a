// The boolean operation on two overlapping UV spheres (A minus B at four sizes, union, intersection), and a cube
// minus the largest sphere. Timed: both brushes filled from their meshes, the operation and the result mesh.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "generators/CSGBrush.h"
#include "generators/CSGBrushOperation.h"
#include "generators/tests/CsgTestMeshes.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/RegisterEngineTypes.h"
#include "platform/engine/SceneObject.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/RegisterGraphicsTypes.h"
#include "testing/bench_support/BenchEngine.h"

namespace {

using LibCSG::CSGBrush;
using LibCSG::CSGBrushOperation;
using LibCSG::Operation;
using VornEngine::Mesh;
using VornEngine::Quaternion;
using VornEngine::SceneObject;
using VornEngine::Vector3;

void RegisterBenchTypes() {
  VornEngine::RegisterEngineTypes();
  VornEngine::RegisterGraphicsTypes();
}

// B: the same sphere turned 20 degrees about (1, 1, 1) / sqrt(3) and moved by (0.6, 0.2, 0.1), in its vertices.
Mesh* MovedCopy(const Mesh& sphere) {
  const Quaternion turn = Quaternion::AngleAxis(20.0f, Vector3(1, 1, 1) / std::sqrt(3.0f));
  // The turn and move are baked into a copy of the vertices, so object B needs no transform of its
  // own. Only positions and the triangles of submesh 0 are carried over.
  std::vector<Vector3> vertices = sphere.Vertices();
  for (Vector3& v : vertices) v = turn * v + Vector3(0.6f, 0.2f, 0.1f);
  Mesh* moved = Mesh::Create();
  // A 16-bit index reaches no further than 65535, so the format is widened before the triangles
  // are set.
  if (vertices.size() > 65535) moved->SetIndexFormat(VornEngine::IndexFormat::UInt32);
  moved->SetVertices(vertices);
  moved->SetTriangles(sphere.Triangles(), 0);
  return moved;
}

// The scene objects and the result mesh are made once, outside the timing, while the brushes are
// rebuilt in each iteration so that every merge starts from fresh operands and an empty target.
void RunBoolean(benchmark::State& state, Mesh* a, Mesh* b, Operation operation) {
  SceneObject* objectA = SceneObject::Create("A");
  SceneObject* objectB = SceneObject::Create("B");
  SceneObject* objectResult = SceneObject::Create("Result");
  Mesh* result = Mesh::Create();
  for (auto _ : state) {
    CSGBrush brushA(objectA);
    CSGBrush brushB(objectB);
    CSGBrush merged(objectResult);
    brushA.build_from_mesh(*a, 0);
    brushB.build_from_mesh(*b, 1);
    if (!CSGBrushOperation::merge_brushes(operation, brushA, brushB, merged, 1e-5f)) {
      // Google Benchmark reports the run as an error, and returning here also skips the counters,
      // which would otherwise describe a result that was not produced.
      state.SkipWithError("the operation was refused");
      return;
    }
    merged.getMesh(result);
    // Keeps the compiler from treating the result as unused.
    benchmark::DoNotOptimize(result);
  }
  // Three indices make a triangle, so 36 indices count as 12. Only A is counted here, not B, and
  // the output figures below come from the last iteration's mesh.
  state.counters["triangles_in"] = static_cast<double>(a->Triangles().size() / 3);
  state.counters["triangles_out"] = static_cast<double>(result->Triangles().size() / 3);
  state.counters["volume"] = Tavrin::Testing::SignedVolume(*result);
  state.counters["result_bits"] = Tavrin::Testing::CounterBits(Tavrin::Testing::ResultHash(*result));
}

void SphereMinusSphere(benchmark::State& state) {
  Tavrin::Testing::BenchEngine engine(RegisterBenchTypes);
  Mesh* a = Tavrin::Testing::MakeSphereMesh(static_cast<int>(state.range(0)));
  // Both operands are built as arguments, before RunBoolean enters its loop, so making them is not
  // timed.
  RunBoolean(state, a, MovedCopy(*a), Operation::OPERATION_SUBTRACTION);
}
// Each size runs five times, and only the aggregates, such as mean and deviation, are printed.
BENCHMARK(SphereMinusSphere)->Arg(32)->Arg(64)->Arg(128)->Arg(256)->Unit(benchmark::kMillisecond)->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The argument picks the operation, 0 for union and 1 for intersection, at a fixed sphere size of
// 128, which makes both comparable with the subtraction at 128.
void SphereUnionAndIntersection(benchmark::State& state) {
  Tavrin::Testing::BenchEngine engine(RegisterBenchTypes);
  Mesh* a = Tavrin::Testing::MakeSphereMesh(128);
  RunBoolean(state, a, MovedCopy(*a),
             state.range(0) == 0 ? Operation::OPERATION_UNION : Operation::OPERATION_INTERSECTION);
}
BENCHMARK(SphereUnionAndIntersection)->ArgName("intersection")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)
    ->Repetitions(5)->ReportAggregatesOnly(true);

// The argument changes only the sphere, so triangles_in stays the same over all sizes and the
// growth in time comes from B.
void CubeMinusSphere(benchmark::State& state) {
  Tavrin::Testing::BenchEngine engine(RegisterBenchTypes);
  RunBoolean(state, Tavrin::Testing::MakeCubeMesh(1.5f), MovedCopy(*Tavrin::Testing::MakeSphereMesh(
                                                           static_cast<int>(state.range(0)))),
             Operation::OPERATION_SUBTRACTION);
}
BENCHMARK(CubeMinusSphere)->Arg(32)->Arg(64)->Arg(128)->Unit(benchmark::kMillisecond)->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
