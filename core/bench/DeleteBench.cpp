#include <benchmark/benchmark.h>

#include <vector>

#include "core/ExposeToEditor.h"
#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/IRuntimeUndo.h"
#include "core/RegisterCoreTypes.h"
#include "platform/binding/RegisterBindingTypes.h"
#include "platform/engine/Engine.h"
#include "platform/engine/RegisterEngineTypes.h"
#include "platform/engine/SceneObject.h"
#include "platform/graphics/RegisterGraphicsTypes.h"
#include "platform/physics/RegisterPhysicsTypes.h"
#include "platform/reflection/RegisterBuiltinTypes.h"
#include "platform/reflection/RegisterEngineMembers.h"
#include "platform/ui/RegisterUITypes.h"
#include "scene_view/base/RegisterSceneViewBaseTypes.h"
#include "testing/bench_support/BenchEngine.h"

namespace Arbelt::QvCommon {
namespace {

void RegisterDeleteBenchTypes() {
  VornEngine::RegisterEngineTypes();
  ::Reflection::RegisterBuiltinTypes();
  ::Reflection::RegisterEngineMembers();
  VornEngine::RegisterGraphicsTypes();
  VornEngine::RegisterPhysicsTypes();
  VornEngine::UI::RegisterUITypes();
  Binding::RegisterBindingTypes();
  RegisterSceneViewBaseTypes();
  RegisterCoreTypes();
}

// One Delete of 1,000 exposed objects: one undo group soft-deleting them all.
void BM_DeleteThousandExposedObjects(benchmark::State& state) {
  Tavrin::Testing::BenchEngine bench(RegisterDeleteBenchTypes);
  IQvE* editor = IOC::Resolve<IQvE>();
  bench.Engine().Tick(1.0f / 30);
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
