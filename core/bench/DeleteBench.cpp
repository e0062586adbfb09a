#include <benchmark/benchmark.h>

#include <vector>

#include "core/ExposeToEditor.h"
#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/IRuntimeSelection.h"
#include "core/IRuntimeUndo.h"
#include "core/RegisterCoreTypes.h"
#include "platform/binding/RegisterBindingTypes.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Ref.h"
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

GameObjectArray CreateExposedObjects(int count) {
  GameObjectArray objects;
  for (int i = 0; i < count; ++i) {
    VornEngine::SceneObject* object = VornEngine::SceneObject::Create("o");
    object->AddComponent<ExposeToEditor>();
    objects.push_back(object);
  }
  return objects;
}

// One Delete of 1,000 exposed objects: one undo group soft-deleting them all.
void BM_DeleteThousandExposedObjects(benchmark::State& state) {
  Tavrin::Testing::BenchEngine bench(RegisterDeleteBenchTypes);
  IQvE* editor = IOC::Resolve<IQvE>();
  bench.Engine().Tick(1.0f / 30);
  for (auto _ : state) {
    state.PauseTiming();
    GameObjectArray objects = CreateExposedObjects(1000);
    state.ResumeTiming();
    editor->Delete(objects);
    state.PauseTiming();
    // Purging the history destroys the soft-deleted objects for real.
    editor->Undo()->Purge();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_DeleteThousandExposedObjects)->Unit(benchmark::kMillisecond);

// Delete of N selected exposed root objects, then a purge that destroys them all for real: both must stay linear in
// N (the 100,000 case within 12 times the 10,000 one). The frame that frees the destroyed objects runs untimed.
void BM_DeleteExposedObjectsAndPurge(benchmark::State& state) {
  Tavrin::Testing::BenchEngine bench(RegisterDeleteBenchTypes);
  IQvE* editor = IOC::Resolve<IQvE>();
  bench.Engine().Tick(1.0f / 30);
  for (auto _ : state) {
    state.PauseTiming();
    GameObjectArray objects = CreateExposedObjects(static_cast<int>(state.range(0)));
    const VornEngine::Ref<VornEngine::SceneObject> last(objects.back());
    editor->Selection()->SetObjects(ObjectArray(objects.begin(), objects.end()));
    state.ResumeTiming();
    editor->Delete(objects);
    editor->Undo()->Purge();
    state.PauseTiming();
    if (last) state.SkipWithError("a deleted object outlived the purge");
    bench.Engine().Tick(1.0f / 30);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_DeleteExposedObjectsAndPurge)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Arbelt::QvCommon
