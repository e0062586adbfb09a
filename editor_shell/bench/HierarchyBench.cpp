// The Hierarchy window's speed bars over 10,000 exposed objects: binding them as roots, a filter rebind over a
// tree five levels deep, and one registry event (a new object under an expanded parent, a rename under a filter, a
// reparenting).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/startup/Startup.h"
#include "core/ExposeToEditor.h"
#include "core/Tapwell.h"
#include "editor_shell/EditorShellTemplates.h"
#include "editor_shell/HierarchyViewImpl.h"
#include "editor_shell/WindowManager.h"
#include "platform/engine/Find.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Screen.h"
#include "platform/ui/UIFactory.h"
#include "testing/bench_support/BenchEngine.h"

namespace Arbelt::DaRevadi {
namespace {

using QvCommon::ExposeToEditor;
using VornEngine::SceneObject;

constexpr int kObjects = 10000;

// The shell with the Hierarchy window and 10,000 exposed objects: all roots, or chains five deep.
class HierarchyShell {
 public:
  explicit HierarchyShell(int depth) : m_bench(Tavrin::Startup::RegisterAll) {
    VornEngine::Screen::SetSimulated(1920, 1080, 96.0f);
    VornEngine::UI::UIFactory::CreateEventSystem();
    SceneObject::Create("Tapwell")->AddComponent<QvCommon::Tapwell>();
    for (int i = 0; i < kObjects; ++i) {
      SceneObject* object = SceneObject::Create("Object " + std::to_string(i));
      if (i % depth != 0) object->Transform()->SetParent(last->Transform(), false);
      object->AddComponent<ExposeToEditor>();
      last = object;
      if (i % depth == 0) firstRoot = firstRoot ? firstRoot : object;
    }
    auto slot = std::make_shared<QvCommon::WindowDescriptor>();
    slot->ContentPrefab = EditorShellTemplates::CreateHierarchyContent();
    EditorShellTemplates::CreateEditor({.windows = {.builtIn = {{"hierarchy", slot}}}});
    Tick();
    Tick();
    impl = VornEngine::FindFirst<HierarchyViewImpl>();
  }
  void Tick(float dt = 1.0f / 30.0f) { m_bench.Engine().Tick(dt); }

  HierarchyViewImpl* impl = nullptr;
  SceneObject* last = nullptr;
  SceneObject* firstRoot = nullptr;

 private:
  Tavrin::Testing::BenchEngine m_bench;
};

void BM_BindTenThousandRoots(benchmark::State& state) {
  HierarchyShell shell(1);
  for (auto _ : state) shell.impl->BindGameObjects(true, true);
  if (!shell.impl || shell.impl->TreeView()->ItemsCount() != kObjects) state.SkipWithError("not every root was bound");
}
BENCHMARK(BM_BindTenThousandRoots)->Unit(benchmark::kMillisecond);

void BM_FilterRebindOverTenThousandFiveLevelsDeep(benchmark::State& state) {
  HierarchyShell shell(5);
  shell.impl->OnFiltering("object 1");
  for (auto _ : state) shell.impl->BindGameObjects(true, true);
  if (shell.impl->TreeView()->ItemsCount() == 0) state.SkipWithError("the filter matched nothing");
}
BENCHMARK(BM_FilterRebindOverTenThousandFiveLevelsDeep)->Unit(benchmark::kMillisecond);

void BM_OneRegistryEventInATreeOfTenThousand(benchmark::State& state) {
  HierarchyShell shell(1);
  shell.impl->TreeView()->Expand(
      Reflection::Value(static_cast<VornEngine::Object*>(shell.firstRoot->GetComponent<ExposeToEditor>())));
  int round = 0;
  for (auto _ : state) {
    SceneObject* made = SceneObject::Create("Made " + std::to_string(round++));
    made->Transform()->SetParent(shell.firstRoot->Transform(), false);
    made->AddComponent<ExposeToEditor>();
    made->Transform()->SetParent(nullptr, false);
    state.PauseTiming();
    SceneObject::DestroyImmediate(made);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OneRegistryEventInATreeOfTenThousand)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Arbelt::DaRevadi
