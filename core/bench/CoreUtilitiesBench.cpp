// Costs of the shared utilities on the editor's hot paths: posting to the main thread and welding meshes.

#include <benchmark/benchmark.h>

#include <thread>
#include <vector>

#include "core/Dispatcher.h"
#include "core/MeshUtils.h"
#include "core/RegisterCoreUtilities.h"
#include "platform/engine/RegisterEngineTypes.h"
#include "platform/engine/SceneObject.h"
#include "platform/graphics/RegisterGraphicsTypes.h"
#include "platform/reflection/RegisterBuiltinTypes.h"
#include "platform/reflection/RegisterEngineMembers.h"
#include "testing/bench_support/BenchEngine.h"

namespace {

using namespace VornEngine;

using Tavrin::Testing::BenchEngine;

void RegisterCoreUtilitiesBenchTypes() {
  RegisterEngineTypes();
  Reflection::RegisterBuiltinTypes();
  Reflection::RegisterEngineMembers();
  RegisterGraphicsTypes();
  Arbelt::QvCommon::RegisterCoreUtilities();
}

// 100,000 actions posted from 4 threads, then the one frame that runs them all.
void DispatcherBeginInvoke100000From4Threads(benchmark::State& state) {
  BenchEngine engine(RegisterCoreUtilitiesBenchTypes);
  SceneObject::Create("Dispatcher")->AddComponent<Arbelt::QvCommon::Dispatcher>();
  // This tick runs ahead of the timed loop, so the new component's first frame isn't measured.
  engine.Engine().Tick(1.0f / 30);
  // A plain int is enough: the posting threads only capture it by reference, and the increments
  // run in the tick, after those threads have been joined.
  int ran = 0;
  for (auto _ : state) {
    std::vector<std::thread> posters;
    for (int t = 0; t < 4; ++t)
      posters.emplace_back([&ran] {
        for (int i = 0; i < 25000; ++i) Arbelt::QvCommon::Dispatcher::BeginInvoke([&ran] { ++ran; });
      });
    // Joining first means all 4 * 25,000 actions are posted before the tick. It must also come
    // before the vector goes out of scope, as destroying a joinable std::thread ends the program.
    for (std::thread& poster : posters) poster.join();
    engine.Engine().Tick(1.0f / 30);
  }
  benchmark::DoNotOptimize(ran);
}
// Wall time, because the posting happens on other threads, whose work the default main-thread CPU
// clock would miss.
BENCHMARK(DispatcherBeginInvoke100000From4Threads)->Unit(benchmark::kMillisecond)->UseRealTime();

// A grid of 100,000 vertices given as unwelded quads (4 vertices each), welded into shared corners.
void RemoveDoubles100000Vertices(benchmark::State& state) {
  BenchEngine engine(RegisterCoreUtilitiesBenchTypes);
  Mesh* mesh = Mesh::Create();
  // 16-bit indices reach only 65,535, too few for the 99,856 vertices built below.
  mesh->SetIndexFormat(IndexFormat::UInt32);
  std::vector<Vector3> vertices;
  std::vector<Vector3> normals;
  std::vector<Vector2> uv;
  std::vector<int> triangles;
  const int side = 158;  // 158 * 158 quads * 4 = 99,856 vertices
  for (int x = 0; x < side; ++x) {
    for (int z = 0; z < side; ++z) {
      int base = static_cast<int>(vertices.size());
      for (auto [dx, dz] : {std::pair{0, 0}, {1, 0}, {1, 1}, {0, 1}}) {
        // Neighbouring quads compute a common corner from the same integer sum, so the positions
        // match exactly: x = 0 with dx = 1 and x = 1 with dx = 0 both give 1 * 0.1f.
        vertices.push_back({static_cast<float>(x + dx) * 0.1f, 0, static_cast<float>(z + dz) * 0.1f});
        normals.push_back(Vector3::up);
        uv.push_back({static_cast<float>(dx), static_cast<float>(dz)});
      }
      // Both triangles, 0-2-1 and 0-3-2, wind the same way, and the cross product of their edges
      // points up like the normals.
      for (int i : {0, 2, 1, 0, 3, 2}) triangles.push_back(base + i);
    }
  }
  mesh->SetVertices(vertices);
  mesh->SetNormals(normals);
  mesh->SetUv(uv);
  mesh->SetTriangles(triangles);
  for (auto _ : state) {
    Mesh* welded = Arbelt::QvCommon::MeshUtils::RemoveDoubles(mesh);
    benchmark::DoNotOptimize(welded->VertexCount());
    // Freed in each round, inside the timed part, so the welded meshes don't pile up.
    Object::DestroyImmediate(welded);
  }
}
BENCHMARK(RemoveDoubles100000Vertices)->Unit(benchmark::kMillisecond);

}  // namespace
