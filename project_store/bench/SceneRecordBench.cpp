// A whole scene through its record: 10,000 objects (transform, mesh filter, mesh renderer) sharing 100 project
// materials and 10 meshes made at run time, read into a scene record, serialized, deserialized and written back
// into the scene, which the write clears first. Bar: the round trip under 1 s; each step's time is a counter.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/IOC.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/Shader.h"
#include "project_store/AssetDB.h"
#include "project_store/ISerializer.h"
#include "project_store/ProtobufSerializer.h"
#include "project_store/TypeMap.h"
#include "project_store/TypeMapCreator.h"
#include "project_store/VornObjectFactory.h"
#include "project_store/base/BoxedScene.h"
#include "serializer/base/PersistentRuntimeScene.h"
#include "project_store/bench/StoreBench.h"
#include "testing/bench_support/BenchEngine.h"

namespace {

using namespace Arbelt::QvSL;
using Clock = std::chrono::steady_clock;
using Id = std::int64_t;

// Takes one scene through four steps, each timed by hand and averaged over the runs, beside the
// total that the library measures. The engine comes first, so types are registered before the type
// map and the scene objects are made. The database, type map and factory are locals that IOC holds
// for the length of the benchmark. Every pass writes into the scene it has read, so the next pass
// starts from the objects the last one wrote.
void RegisterTypes() {
  Bench::RegisterStoreTypes();
  TypeMapCreator::Register();
}

// A double count keeps fractions: 1,500 microseconds give 1.5, where an integer count would give
// 1.
double Milliseconds(Clock::time_point from) {
  return std::chrono::duration<double, std::milli>(Clock::now() - from).count();
}

void SceneRoundTrip10000(benchmark::State& state) {
  Tavrin::Testing::BenchEngine engine(RegisterTypes);
  Id next = 1;
  // The lambda holds next by reference, so next is declared before db and outlives it. Its ids
  // count up from 1 and stay clear of the materials' 1,000,000 to 1,000,099 while fewer than a
  // million are handed out.
  AssetDB<Id> db([&next](VornEngine::Object*) { return next++; });
  auto typeMap = std::make_shared<TypeMap<Id>>();
  VornObjectFactory factory;
  ProtobufSerializer serializer;
  Arbelt::QvCommon::IOC::Register<IAssetDB<Id>>(&db);
  Arbelt::QvCommon::IOC::Register<ITypeMap<Id>>(typeMap);
  Arbelt::QvCommon::IOC::Register<IVornObjectFactory>(&factory);

  std::vector<VornEngine::Material*> materials;
  for (int i = 0; i < 100; ++i) {
    materials.push_back(VornEngine::Material::Create(VornEngine::Shader::Find("Standard")));
    db.RegisterDynamicResource(1'000'000 + i, materials.back());
  }
  std::vector<VornEngine::Mesh*> meshes;
  // Unlike the materials, the meshes are not registered with db.
  for (int i = 0; i < 10; ++i) meshes.push_back(VornEngine::Mesh::Create());
  for (int i = 0; i < 10000; ++i) {
    auto* object = VornEngine::SceneObject::Create("Object");
    // Object 123 gets mesh 3 and material 23, so each mesh serves 1,000 objects and each material
    // 100.
    object->AddComponent<VornEngine::MeshFilter>()->SetSharedMesh(meshes[i % 10]);
    object->AddComponent<VornEngine::MeshRenderer>()->SetSharedMaterial(materials[i % 100]);
  }
  auto* box = BoxedScene::Create(VornEngine::SceneManager::GetActiveScene());

  double read = 0, serialize = 0, deserialize = 0, write = 0;
  for (auto _ : state) {
    auto start = Clock::now();
    auto record = std::make_shared<PersistentRuntimeScene<Id>>();
    record->ReadFrom(Reflection::Value(box));
    read += Milliseconds(start);
    start = Clock::now();
    // The record is passed as its base type, the same type Deserialize is asked for below; the
    // dynamic cast then recovers the scene record.
    const auto bytes = Serialize(serializer, std::shared_ptr<PersistentObject<Id>>(record));
    serialize += Milliseconds(start);
    start = Clock::now();
    auto back = std::dynamic_pointer_cast<PersistentRuntimeScene<Id>>(
        Deserialize<std::shared_ptr<PersistentObject<Id>>>(serializer, bytes));
    deserialize += Milliseconds(start);
    start = Clock::now();
    back->WriteTo(Reflection::Value(box));
    write += Milliseconds(start);
    state.counters["bytes"] = static_cast<double>(bytes.size());
  }
  const double runs = static_cast<double>(state.iterations());
  state.counters["read_ms"] = read / runs;
  state.counters["serialize_ms"] = serialize / runs;
  state.counters["deserialize_ms"] = deserialize / runs;
  state.counters["write_ms"] = write / runs;
  // The services are taken out of IOC while the locals they point to are still alive.
  Arbelt::QvCommon::IOC::Unregister<IAssetDB<Id>>(&db);
  Arbelt::QvCommon::IOC::Unregister<ITypeMap<Id>>(typeMap);
  Arbelt::QvCommon::IOC::Unregister<IVornObjectFactory>(&factory);
}
// The fixed count stops the library from searching for one, which would repeat the costly setup;
// the sums are divided by 5.
BENCHMARK(SceneRoundTrip10000)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
