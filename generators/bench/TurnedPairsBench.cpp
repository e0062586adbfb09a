// Booleans of closed operands that must stay closed, counted rather than timed: random pairs of a unit cube and a
// 12-segment sphere of radius 0.6 (the four pairings in turn), B moved up to half a unit on each axis and turned by
// random Euler angles, under each operation. The counters give how many results are open and how many keep a
// triangle thinner than the snap distance, and in how many pairs the volumes do not add up (the intersection and
// subtraction to A, the union to A + B less the intersection, within 1e-4); each such result or pair is printed to
// stderr, so it can become a row of the tests' turned-operands table. The counter result_bits folds every result's
// positions and triangles into one hash, so a change meant to leave results alone shows that it did. A short run of
// one seed by default; twelve seeds of 3,200 pairs (9,600 results each) when TAVRIN_BENCH_LARGE is set:
//
//   TAVRIN_BENCH_LARGE=1 build/generators/generators_bench --benchmark_filter=TurnedPairs

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>

#include "generators/CSGBrush.h"
#include "generators/CSGBrushOperation.h"
#include "generators/tests/CsgTestMeshes.h"
#include "platform/engine/RegisterEngineTypes.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/RegisterGraphicsTypes.h"
#include "testing/bench_support/BenchEngine.h"

namespace {

using LibCSG::CSGBrush;
using LibCSG::CSGBrushOperation;
using LibCSG::Operation;
using VornEngine::Mesh;
using VornEngine::SceneObject;
using VornEngine::Vector3;

constexpr float kSnap = 1e-5f;

void RegisterBenchTypes() {
  VornEngine::RegisterEngineTypes();
  VornEngine::RegisterGraphicsTypes();
}

// Arguments: the seed and the number of pairs.
void TurnedPairs(benchmark::State& state) {
  Tavrin::Testing::BenchEngine engine(RegisterBenchTypes);
  const auto seed = static_cast<unsigned>(state.range(0));
  const auto pairs = static_cast<int>(state.range(1));
  const Mesh* cube = Tavrin::Testing::MakeCubeMesh();
  const Mesh* sphere = Tavrin::Testing::MakeSphereMesh(12, 0.6f);
  SceneObject* objectA = SceneObject::Create("A");
  SceneObject* objectB = SceneObject::Create("B");
  SceneObject* objectResult = SceneObject::Create("Result");
  Mesh* result = Mesh::Create();
  const float volumes[2] = {Tavrin::Testing::SignedVolume(*cube), Tavrin::Testing::SignedVolume(*sphere)};
  int open = 0;
  int thin = 0;
  int unbalanced = 0;
  std::uint64_t hash = 0;
  for (auto _ : state) {
    open = 0;
    thin = 0;
    unbalanced = 0;
    hash = Tavrin::Testing::kResultHashStart;
    // The standard library's distributions, as the pairs of the tests' table were drawn with them.
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> offset(-0.5f, 0.5f);
    std::uniform_real_distribution<float> angle(0.0f, 360.0f);
    for (int pair = 0; pair < pairs; ++pair) {
      const bool sphereA = (pair & 1) != 0;
      const bool sphereB = (pair & 2) != 0;
      const Vector3 position{offset(random), offset(random), offset(random)};
      const Vector3 euler{angle(random), angle(random), angle(random)};
      objectB->Transform()->SetPosition(position);
      objectB->Transform()->SetEulerAngles(euler);
      float volume[3] = {};
      for (const Operation operation :
           {Operation::OPERATION_UNION, Operation::OPERATION_INTERSECTION, Operation::OPERATION_SUBTRACTION}) {
        CSGBrush brushA(objectA);
        CSGBrush brushB(objectB);
        CSGBrush merged(objectResult);
        brushA.build_from_mesh(sphereA ? *sphere : *cube, 0);
        brushB.build_from_mesh(sphereB ? *sphere : *cube, 1);
        if (!CSGBrushOperation::merge_brushes(operation, brushA, brushB, merged, kSnap)) {
          state.SkipWithError("the operation was refused");
          return;
        }
        merged.getMesh(result);
        volume[static_cast<int>(operation)] = Tavrin::Testing::SignedVolume(*result);
        hash = Tavrin::Testing::ResultHash(*result, hash);
        const bool isOpen = !Tavrin::Testing::IsClosed(*result);
        const bool isThin = Tavrin::Testing::ThinTriangleCount(*result, kSnap) > 0;
        open += isOpen ? 1 : 0;
        thin += isThin ? 1 : 0;
        if (isOpen || isThin) {
          std::fprintf(stderr,
                       "seed %u pair %d (%s, %s) operation %d%s%s: {%.9gf, %.9gf, %.9gf}, {%.9gf, %.9gf, %.9gf}\n",
                       seed, pair, sphereA ? "sphere" : "cube", sphereB ? "sphere" : "cube",
                       static_cast<int>(operation), isOpen ? " open" : "", isThin ? " thin" : "", position.x,
                       position.y, position.z, euler.x, euler.y, euler.z);
        }
      }
      const float volumeA = volumes[sphereA ? 1 : 0];
      const float volumeB = volumes[sphereB ? 1 : 0];
      if (std::fabs(volume[1] + volume[2] - volumeA) > 1e-4f ||
          std::fabs(volume[0] - (volumeA + volumeB - volume[1])) > 1e-4f) {
        ++unbalanced;
        std::fprintf(stderr,
                     "seed %u pair %d volumes do not add up (union %.7g, intersection %.7g, subtraction %.7g): "
                     "{%.9gf, %.9gf, %.9gf}, {%.9gf, %.9gf, %.9gf}\n",
                     seed, pair, volume[0], volume[1], volume[2], position.x, position.y, position.z, euler.x, euler.y,
                     euler.z);
      }
    }
  }
  state.counters["results"] = 3.0 * pairs;
  state.counters["open"] = open;
  state.counters["thin"] = thin;
  state.counters["unbalanced"] = unbalanced;
  state.counters["result_bits"] = Tavrin::Testing::CounterBits(hash);
}
BENCHMARK(TurnedPairs)->ArgNames({"seed", "pairs"})->Args({1, 40})->Unit(benchmark::kMillisecond)->Iterations(1);

const bool LARGE = [] {
  if (std::getenv("TAVRIN_BENCH_LARGE") != nullptr) {
    benchmark::internal::Benchmark* run = benchmark::RegisterBenchmark("TurnedPairs", TurnedPairs);
    run->ArgNames({"seed", "pairs"})->Unit(benchmark::kMillisecond)->Iterations(1);
    for (int seed = 1; seed <= 12; ++seed) run->Args({seed, 3200});
  }
  return true;
}();

}  // namespace
