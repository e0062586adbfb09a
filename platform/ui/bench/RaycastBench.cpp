// Ray casts over a full canvas: the event system casts every pointer every frame, so a cast over 1,000 graphics
// must stay well under a frame's budget and allocate nothing once the lists have grown.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <new>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/RegisterEngineTypes.h"
#include "platform/engine/Screen.h"
#include "platform/graphics/RegisterGraphicsTypes.h"
#include "platform/physics/RegisterPhysicsTypes.h"
#include "platform/reflection/RegisterBuiltinTypes.h"
#include "platform/reflection/RegisterEngineMembers.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RaycastResult.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RegisterUITypes.h"

namespace {
// Counts every allocation of the process, so the steady-state cast can show it makes none.
std::size_t g_allocations = 0;
}  // namespace

// The replacements pair with each other; GCC cannot see that free here matches malloc in operator new.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  ++g_allocations;
  if (void* p = std::malloc(size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace VornEngine::UI {
namespace {

// A headless engine after the start-up registrations this layer needs.
class BenchEngine {
 public:
  BenchEngine() {
    m_folder = std::filesystem::temp_directory_path() / ("tavrin-raycast-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(m_folder);
    setenv("TAVRIN_DATA_DIR", m_folder.c_str(), 1);
    Debug::SetStderrEnabled(false);
    RegisterEngineTypes();
    Reflection::RegisterBuiltinTypes();
    Reflection::RegisterEngineMembers();
    RegisterGraphicsTypes();
    RegisterPhysicsTypes();
    RegisterUITypes();
    EngineOptions options;
    options.headless = true;
    m_engine = std::make_unique<Engine>(std::move(options));
    Screen::SetSimulated(1920, 1080, 96.0f);
  }
  ~BenchEngine() {
    m_engine.reset();
    std::filesystem::remove_all(m_folder);
  }

 private:
  std::filesystem::path m_folder;
  std::unique_ptr<Engine> m_engine;
};

// A screen of 1,000 images in a 40 x 25 grid (a long list or a palette), with the pointer over one of them; and
// the worst case, 1,000 images stacked under the pointer, where every one is a hit to test, sort and append.
void BM_GraphicRaycastOf1000Graphics(benchmark::State& state) {
  const bool stacked = state.range(0) != 0;
  BenchEngine engine;
  VornEngine::SceneObject* canvasObject = VornEngine::SceneObject::Create("Canvas");
  canvasObject->AddComponent<RectTransform>();
  canvasObject->AddComponent<Canvas>();
  auto* raycaster = canvasObject->AddComponent<GraphicRaycaster>();
  Canvas::ForceUpdateCanvases();
  for (int i = 0; i < 1000; ++i) {
    VornEngine::SceneObject* object = VornEngine::SceneObject::Create("Graphic");
    auto* rect = object->AddComponent<RectTransform>();
    rect->SetParent(canvasObject->Transform(), false);
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({0, 0});
    if (stacked) {
      rect->SetSizeDelta({400, 400});
      rect->SetAnchoredPosition({960.0f + static_cast<float>(i % 7), 540.0f + static_cast<float>(i % 5)});
    } else {
      rect->SetSizeDelta({46, 40});
      rect->SetAnchoredPosition({24.0f + 48.0f * static_cast<float>(i % 40), 21.0f + 43.0f * static_cast<float>(i / 40)});
    }
    object->AddComponent<Image>();
  }
  auto* system = VornEngine::SceneObject::Create("EventSystem")->AddComponent<EventSystem>();
  Canvas::ForceUpdateCanvases();

  PointerEventData data(system);
  data.SetPosition(stacked ? Vector2(962, 542) : Vector2(984, 537));
  std::vector<RaycastResult> results;
  raycaster->Raycast(data, results);  // grows the lists once
  const std::size_t hits = results.size();

  const std::size_t before = g_allocations;
  for (auto _ : state) {
    results.clear();
    raycaster->Raycast(data, results);
    benchmark::DoNotOptimize(results.data());
  }
  // Counted before the counters are written: the first one written allocates its own entry.
  const std::size_t allocations = g_allocations - before;
  state.counters["hits"] = static_cast<double>(hits);
  state.counters["allocations"] = static_cast<double>(allocations);
}
BENCHMARK(BM_GraphicRaycastOf1000Graphics)->ArgName("stacked")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace VornEngine::UI
