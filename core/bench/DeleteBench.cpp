#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/ExposeToEditor.h"
#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/IRuntimeUndo.h"
#include "core/RegisterCoreTypes.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/RegisterEngineTypes.h"
#include "platform/engine/SceneObject.h"
#include "platform/graphics/RegisterGraphicsTypes.h"
#include "platform/physics/RegisterPhysicsTypes.h"
#include "platform/reflection/RegisterBuiltinTypes.h"
#include "platform/reflection/RegisterEngineMembers.h"
#include "platform/ui/RegisterUITypes.h"
#include "scene_view/base/RegisterSceneViewBaseTypes.h"

namespace Arbelt::QvCommon {
namespace {

// A headless engine with the editor core registered, on a throw-away data folder.
class BenchEngine {
 public:
  BenchEngine() {
    m_folder = std::filesystem::temp_directory_path() / ("tavrin-core-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(m_folder);
    setenv("TAVRIN_DATA_DIR", m_folder.c_str(), 1);
    VornEngine::Debug::SetStderrEnabled(false);
    VornEngine::RegisterEngineTypes();
    ::Reflection::RegisterBuiltinTypes();
    ::Reflection::RegisterEngineMembers();
    VornEngine::RegisterGraphicsTypes();
    VornEngine::RegisterPhysicsTypes();
    VornEngine::UI::RegisterUITypes();
    RegisterSceneViewBaseTypes();
    RegisterCoreTypes();
    m_engine = std::make_unique<VornEngine::Engine>();
  }
  ~BenchEngine() {
    m_engine.reset();
    std::filesystem::remove_all(m_folder);
  }
  VornEngine::Engine& operator*() { return *m_engine; }

 private:
  std::filesystem::path m_folder;
  std::unique_ptr<VornEngine::Engine> m_engine;
};

// One Delete of 1,000 exposed objects: one undo group soft-deleting them all.
void BM_DeleteThousandExposedObjects(benchmark::State& state) {
  BenchEngine engine;
  IQvE* editor = IOC::Resolve<IQvE>();
  (*engine).Tick(1.0f / 30);
  for (auto _ : state) {
    state.PauseTiming();
    GameObjectArray objects;
    for (int i = 0; i < 1000; ++i) {
      VornEngine::SceneObject* object = VornEngine::SceneObject::Create("o");
      object->AddComponent<ExposeToEditor>();
      objects.push_back(object);
    }
    state.ResumeTiming();
    editor->Delete(objects);
    state.PauseTiming();
    // Purging the history destroys the soft-deleted objects for real.
    editor->Undo()->Purge();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_DeleteThousandExposedObjects)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Arbelt::QvCommon
