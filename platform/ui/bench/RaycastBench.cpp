// Ray casts over a full canvas: the event system casts every pointer every frame, so a cast over 1,000 graphics
// must stay well under a frame's budget and allocate nothing once the lists have grown.

#include <benchmark/benchmark.h>

#include <vector>

#include "platform/engine/RegisterEngineTypes.h"
#include "platform/engine/Screen.h"
#include "platform/graphics/Camera.h"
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
#include "testing/bench_support/AllocationCount.h"
#include "testing/bench_support/BenchEngine.h"

namespace VornEngine::UI {
namespace {

using Tavrin::Testing::AllocationCount;

// The start-up registrations this layer needs.
void RegisterRaycastBenchTypes() {
  RegisterEngineTypes();
  Reflection::RegisterBuiltinTypes();
  Reflection::RegisterEngineMembers();
  RegisterGraphicsTypes();
  RegisterPhysicsTypes();
  RegisterUITypes();
}

// A screen of 1,000 images in a 40 x 25 grid (a long list or a palette), with the pointer over one of them; and
// the worst case, 1,000 images stacked under the pointer, where every one is a hit to test, sort and append. On
// an overlay, or on a canvas seen through a camera, whose ray through the point is dearer to build.
void BM_GraphicRaycastOf1000Graphics(benchmark::State& state) {
  const bool stacked = state.range(0) != 0;
  const bool throughCamera = state.range(1) != 0;
  Tavrin::Testing::BenchEngine engine(RegisterRaycastBenchTypes);
  Screen::SetSimulated(1920, 1080, 96.0f);
  VornEngine::SceneObject* canvasObject = VornEngine::SceneObject::Create("Canvas");
  canvasObject->AddComponent<RectTransform>();
  auto* canvas = canvasObject->AddComponent<Canvas>();
  if (throughCamera) {
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(VornEngine::SceneObject::Create("Camera")->AddComponent<Camera>());
  }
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

  const long before = AllocationCount();
  for (auto _ : state) {
    results.clear();
    raycaster->Raycast(data, results);
    benchmark::DoNotOptimize(results.data());
  }
  // Counted before the counters are written: the first one written allocates its own entry.
  const long allocations = AllocationCount() - before;
  state.counters["hits"] = static_cast<double>(hits);
  state.counters["allocations"] = static_cast<double>(allocations);
}
BENCHMARK(BM_GraphicRaycastOf1000Graphics)
    ->ArgNames({"stacked", "camera"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace VornEngine::UI
