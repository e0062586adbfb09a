// The touch library's frame snapshot with ten fingers down (no hold button, so no ray cast): its cost, and that it
// allocates nothing once the first frame has sized its lists.

#include <benchmark/benchmark.h>

#include "core/RegisterCoreTypes.h"
#include "core/Tapwell.h"
#include "platform/binding/RegisterBindingTypes.h"
#include "platform/engine/RegisterEngineTypes.h"
#include "platform/engine/SceneObject.h"
#include "platform/graphics/RegisterGraphicsTypes.h"
#include "platform/input/InputEvent.h"
#include "platform/input/InputSystem.h"
#include "platform/reflection/RegisterBuiltinTypes.h"
#include "platform/reflection/RegisterEngineMembers.h"
#include "platform/ui/RegisterUITypes.h"
#include "testing/bench_support/AllocationCount.h"
#include "testing/bench_support/BenchEngine.h"

namespace Arbelt::QvCommon {
namespace {

using Tavrin::Testing::AllocationCount;

void RegisterTapwellBenchTypes() {
  VornEngine::RegisterEngineTypes();
  ::Reflection::RegisterBuiltinTypes();
  ::Reflection::RegisterEngineMembers();
  VornEngine::RegisterGraphicsTypes();
  VornEngine::UI::RegisterUITypes();
  Binding::RegisterBindingTypes();
  RegisterCoreTypes();
}

void BM_TapwellSnapshotTenTouches(benchmark::State& state) {
  Tavrin::Testing::BenchEngine bench(RegisterTapwellBenchTypes);
  VornEngine::Engine& engine = bench.Engine();
  VornEngine::InputSystem& input = VornEngine::InputSystem::Install(engine);
  for (int finger = 0; finger < 10; ++finger) {
    input.State().Push({.kind = VornEngine::InputEvent::Kind::TouchBegan,
                        .fingerId = finger,
                        .position = VornEngine::Vector2{100.0f + 40.0f * static_cast<float>(finger), 300.0f}});
  }
  Tapwell* tapwell = VornEngine::SceneObject::Create("Tapwell")->AddComponent<Tapwell>();
  engine.Tick(1.0f / 30.0f);
  engine.Tick(1.0f / 30.0f);  // the fingers are now held: stationary from here on
  tapwell->UpdateSnapshot();

  const long before = AllocationCount();
  for (auto _ : state) {
    tapwell->UpdateSnapshot();
    benchmark::DoNotOptimize(Tapwell::touchCount);
  }
  state.counters["allocations"] = static_cast<double>(AllocationCount() - before);
  state.counters["touches"] = Tapwell::touchCount;
}
BENCHMARK(BM_TapwellSnapshotTenTouches)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Arbelt::QvCommon
