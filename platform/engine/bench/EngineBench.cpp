// Costs of the object model and the frame loop.

#include <benchmark/benchmark.h>

#include <string>

#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/RegisterEngineTypes.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/SettingsStore.h"
#include "platform/engine/Transform.h"
#include "testing/bench_support/BenchEngine.h"

namespace {

using namespace VornEngine;

// Adds two to its counter per frame, one in each step, so the frame benchmark pays for two
// overridden calls per component.
class Stepping : public ScriptBehaviour {
 public:
  int updates = 0;

 protected:
  void OnUpdate() override { ++updates; }
  void OnLateUpdate() override { ++updates; }
};

// Overrides no step, which leaves the cost of merely having components in the scene.
class Quiet : public ScriptBehaviour {};

using Tavrin::Testing::BenchEngine;

void RegisterEngineBenchTypes() {
  VornEngine::RegisterEngineTypes();
  RegisterComponentType<Stepping, ScriptBehaviour>({.fullName = "Bench.Stepping"});
  RegisterComponentType<Quiet, ScriptBehaviour>({.fullName = "Bench.Quiet"});
}

// Gives every component an object of its own, so a count of 10000 also means 10000 scene objects.
template <class T>
void Populate(int count) {
  for (int i = 0; i < count; ++i) SceneObject::Create("o")->AddComponent<T>();
}

void FrameOf10000SteppingBehaviours(benchmark::State& state) {
  BenchEngine engine(RegisterEngineBenchTypes);
  Populate<Stepping>(10000);
  // One frame runs before the timed loop, so that what new components need in their first frame is
  // not measured.
  engine.Engine().Tick(1.0f / 30);
  for (auto _ : state) engine.Engine().Tick(1.0f / 30);
}
BENCHMARK(FrameOf10000SteppingBehaviours)->Unit(benchmark::kMillisecond);

void FrameOf100000ComponentsWithoutSteps(benchmark::State& state) {
  BenchEngine engine(RegisterEngineBenchTypes);
  Populate<Quiet>(100000);
  engine.Engine().Tick(1.0f / 30);
  for (auto _ : state) engine.Engine().Tick(1.0f / 30);
}
BENCHMARK(FrameOf100000ComponentsWithoutSteps)->Unit(benchmark::kMillisecond);

void RefAccess(benchmark::State& state) {
  BenchEngine engine(RegisterEngineBenchTypes);
  Ref<SceneObject> ref = SceneObject::Create("o");
  // DoNotOptimize keeps the compiler from dropping a read whose result nobody uses.
  for (auto _ : state) benchmark::DoNotOptimize(ref.Get());
}
BENCHMARK(RefAccess);

void Instantiate1000ObjectsWith3Components(benchmark::State& state) {
  BenchEngine engine(RegisterEngineBenchTypes);
  SceneObject* original = SceneObject::Create("original");
  original->AddComponent<Quiet>();
  original->AddComponent<Stepping>();
  for (auto _ : state) {
    for (int i = 0; i < 1000; ++i) Object::Instantiate(original);
    // Clearing up the clones stays out of the measurement. The original is spared, so each round
    // copies the same object into a scene of the same size.
    state.PauseTiming();
    engine.Engine().Tick(0);
    for (SceneObject* root : original->Scene().RootObjects()) {
      if (root != original) Object::DestroyImmediate(root);
    }
    engine.Engine().Tick(0);
    state.ResumeTiming();
  }
}
BENCHMARK(Instantiate1000ObjectsWith3Components)->Unit(benchmark::kMillisecond);

void Destroy10000ObjectsAtFrameEnd(benchmark::State& state) {
  BenchEngine engine(RegisterEngineBenchTypes);
  for (auto _ : state) {
    state.PauseTiming();
    Populate<Stepping>(10000);
    // The new objects live through one untimed frame before they are marked for destruction.
    engine.Engine().Tick(0);
    for (SceneObject* root : SceneManager::GetActiveScene().RootObjects()) Object::Destroy(root);
    state.ResumeTiming();
    // Destroy above merely queues the objects; this frame carries the destruction out and is the
    // part timed. It therefore includes the cost of an otherwise ordinary frame.
    engine.Engine().Tick(0);
  }
}
BENCHMARK(Destroy10000ObjectsAtFrameEnd)->Unit(benchmark::kMillisecond);

void SettingsGetAmong10000Keys(benchmark::State& state) {
  BenchEngine engine(RegisterEngineBenchTypes);
  for (int i = 0; i < 10000; ++i) SettingsStore::SetInt("key." + std::to_string(i), i);
  // Built ahead of the loop so that the lookup is timed without the string's construction.
  const std::string key = "key.5000";
  for (auto _ : state) benchmark::DoNotOptimize(SettingsStore::GetInt(key, 0));
}
BENCHMARK(SettingsGetAmong10000Keys);

}  // namespace

