// Costs of the object model and the frame loop.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/startup/Startup.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/SettingsStore.h"
#include "platform/engine/Transform.h"

namespace {

using namespace VornEngine;

class Stepping : public ScriptBehaviour {
 public:
  int updates = 0;

 protected:
  void OnUpdate() override { ++updates; }
  void OnLateUpdate() override { ++updates; }
};

class Quiet : public ScriptBehaviour {};

// A headless engine on a throw-away data folder for the length of one benchmark.
class BenchEngine {
 public:
  BenchEngine() {
    m_folder = std::filesystem::temp_directory_path() / ("tavrin-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(m_folder);
    setenv("TAVRIN_DATA_DIR", m_folder.c_str(), 1);
    Debug::SetStderrEnabled(false);
    Tavrin::Startup::RegisterAll();
    RegisterComponentType<Stepping, ScriptBehaviour>({.fullName = "Bench.Stepping"});
    RegisterComponentType<Quiet, ScriptBehaviour>({.fullName = "Bench.Quiet"});
    m_engine = std::make_unique<Engine>();
  }
  ~BenchEngine() {
    m_engine.reset();
    std::filesystem::remove_all(m_folder);
  }
  Engine& operator*() { return *m_engine; }

 private:
  std::filesystem::path m_folder;
  std::unique_ptr<Engine> m_engine;
};

template <class T>
void Populate(int count) {
  for (int i = 0; i < count; ++i) SceneObject::Create("o")->AddComponent<T>();
}

void FrameOf10000SteppingBehaviours(benchmark::State& state) {
  BenchEngine engine;
  Populate<Stepping>(10000);
  (*engine).Tick(1.0f / 30);
  for (auto _ : state) (*engine).Tick(1.0f / 30);
}
BENCHMARK(FrameOf10000SteppingBehaviours)->Unit(benchmark::kMillisecond);

void FrameOf100000ComponentsWithoutSteps(benchmark::State& state) {
  BenchEngine engine;
  Populate<Quiet>(100000);
  (*engine).Tick(1.0f / 30);
  for (auto _ : state) (*engine).Tick(1.0f / 30);
}
BENCHMARK(FrameOf100000ComponentsWithoutSteps)->Unit(benchmark::kMillisecond);

void RefAccess(benchmark::State& state) {
  BenchEngine engine;
  Ref<SceneObject> ref = SceneObject::Create("o");
  for (auto _ : state) benchmark::DoNotOptimize(ref.Get());
}
BENCHMARK(RefAccess);

void Instantiate1000ObjectsWith3Components(benchmark::State& state) {
  BenchEngine engine;
  SceneObject* original = SceneObject::Create("original");
  original->AddComponent<Quiet>();
  original->AddComponent<Stepping>();
  for (auto _ : state) {
    for (int i = 0; i < 1000; ++i) Object::Instantiate(original);
    state.PauseTiming();
    (*engine).Tick(0);
    for (SceneObject* root : original->Scene().RootObjects()) {
      if (root != original) Object::DestroyImmediate(root);
    }
    (*engine).Tick(0);
    state.ResumeTiming();
  }
}
BENCHMARK(Instantiate1000ObjectsWith3Components)->Unit(benchmark::kMillisecond);

void Destroy10000ObjectsAtFrameEnd(benchmark::State& state) {
  BenchEngine engine;
  for (auto _ : state) {
    state.PauseTiming();
    Populate<Stepping>(10000);
    (*engine).Tick(0);
    for (SceneObject* root : SceneManager::GetActiveScene().RootObjects()) Object::Destroy(root);
    state.ResumeTiming();
    (*engine).Tick(0);
  }
}
BENCHMARK(Destroy10000ObjectsAtFrameEnd)->Unit(benchmark::kMillisecond);

void SettingsGetAmong10000Keys(benchmark::State& state) {
  BenchEngine engine;
  for (int i = 0; i < 10000; ++i) SettingsStore::SetInt("key." + std::to_string(i), i);
  const std::string key = "key.5000";
  for (auto _ : state) benchmark::DoNotOptimize(SettingsStore::GetInt(key, 0));
}
BENCHMARK(SettingsGetAmong10000Keys);

}  // namespace

