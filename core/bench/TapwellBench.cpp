// The touch library's frame snapshot with ten fingers down (no hold button, so no ray cast): its cost, and that it
// allocates nothing once the first frame has sized its lists.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "core/RegisterCoreTypes.h"
#include "core/Tapwell.h"
#include "platform/engine/Engine.h"
#include "platform/engine/RegisterEngineTypes.h"
#include "platform/engine/SceneObject.h"
#include "platform/graphics/RegisterGraphicsTypes.h"
#include "platform/input/InputEvent.h"
#include "platform/input/InputSystem.h"
#include "platform/reflection/RegisterBuiltinTypes.h"
#include "platform/reflection/RegisterEngineMembers.h"
#include "platform/ui/RegisterUITypes.h"

namespace {

std::atomic<long> g_allocations{0};

// Out of line: g++ otherwise takes the replaced operator delete's free for a mismatch with operator new.
[[gnu::noinline]] void Release(void* p) noexcept { std::free(p); }

}  // namespace

void* operator new(std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { Release(p); }
void operator delete(void* p, std::size_t) noexcept { Release(p); }

namespace Arbelt::QvCommon {
namespace {

void BM_TapwellSnapshotTenTouches(benchmark::State& state) {
  VornEngine::RegisterEngineTypes();
  ::Reflection::RegisterBuiltinTypes();
  ::Reflection::RegisterEngineMembers();
  VornEngine::RegisterGraphicsTypes();
  VornEngine::UI::RegisterUITypes();
  RegisterCoreTypes();
  VornEngine::EngineOptions options;
  options.headless = true;
  VornEngine::Engine engine(std::move(options));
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

  const long before = g_allocations.load();
  for (auto _ : state) {
    tapwell->UpdateSnapshot();
    benchmark::DoNotOptimize(Tapwell::touchCount);
  }
  state.counters["allocations"] = static_cast<double>(g_allocations.load() - before);
  state.counters["touches"] = Tapwell::touchCount;
}
BENCHMARK(BM_TapwellSnapshotTenTouches)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Arbelt::QvCommon
