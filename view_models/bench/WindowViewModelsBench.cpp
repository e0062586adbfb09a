// The console and inspector view models' speed bars: one message reaching a full, bound console list; the rebind
// after a trim; a frame of 10,000 messages with the list bound; and a selection change that builds the object
// editor for one cube.

#include <benchmark/benchmark.h>

#include <string>

#include "core/ExposeToEditor.h"
#include "core/IOC.h"
#include "editor_shell/EditorShellTemplates.h"
#include "editor_shell/RuntimeConsole.h"
#include "inspector/GameObjectEditor.h"
#include "inspector/InspectorTemplates.h"
#include "platform/engine/Debug.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Screen.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFactory.h"
#include "testing/bench_support/BenchEngine.h"
#include "ui_controls/ItemControlTemplates.h"
#include "ui_controls/VirtualizingTreeView.h"
#include "ui_controls/VirtualizingTreeViewBinding.h"
#include "view_models/ConsoleViewModel.h"
#include "view_models/InspectorViewModel.h"
#include "view_models/RegisterViewModelsTypes.h"

namespace Arbelt::DaRevadi::ViewModels {
namespace {

using VornEngine::SceneObject;
constexpr float kFrame = 1.0f / 60;

// A console of the given limits and a console view model whose list is bound to a tree control, started up.
class ConsoleBench {
 public:
  ConsoleBench(int maxItems, int clearThreshold) : m_bench(RegisterViewModelsTypes) {
    VornEngine::UI::UIFactory::CreateEventSystem();
    SceneObject* holder = SceneObject::Create("Console");
    holder->SetActive(false);
    console = holder->AddComponent<RuntimeConsole>();
    console->m_maxItems = maxItems;
    console->m_clearThreshold = clearThreshold;
    holder->SetActive(true);
    QvCommon::IOC::Register<IRuntimeConsole>(console);
    VornEngine::UI::RectTransform* canvas =
        VornEngine::UI::UIFactory::CreateCanvas()->SceneObject()->GetComponent<VornEngine::UI::RectTransform>();
    UIControls::ItemControlTemplates::Options options;
    options.size.y = 400.0f;
    options.activate = false;
    tree = UIControls::ItemControlTemplates::CreateVirtualizingTreeView(canvas, options);
    vm = tree->SceneObject()->AddComponent<ConsoleViewModel>();
    auto* binding = tree->SceneObject()->AddComponent<UIControls::VirtualizingTreeViewBinding>();
    binding->ViewModelPropertyName = "Arbelt.DaRevadi.ViewModels.ConsoleViewModel.DataSource";
    tree->SceneObject()->SetActive(true);
    for (int i = 0; i < 5; ++i) Tick();
  }
  ~ConsoleBench() { QvCommon::IOC::Unregister<IRuntimeConsole>(console); }
  void Tick() { m_bench.Engine().Tick(kFrame); }
  void Fill(std::size_t entries) {
    while (console->Log().size() < entries) VornEngine::Debug::Log("message");
  }

  RuntimeConsole* console = nullptr;
  UIControls::VirtualizingTreeView* tree = nullptr;
  ConsoleViewModel* vm = nullptr;

 private:
  Tavrin::Testing::BenchEngine m_bench;
};

// One message added to a console of 300 listed entries (no trim inside the timing). Bar: 0.2 ms.
void BM_ConsoleMessageAddedToAFullList(benchmark::State& state) {
  ConsoleBench bench(300, 1 << 30);
  bench.Fill(300);
  bench.Tick();
  for (auto _ : state) VornEngine::Debug::Log("message");
  if (bench.tree->ItemsCount() < 301) state.SkipWithError("the list did not take the messages");
}
BENCHMARK(BM_ConsoleMessageAddedToAFullList)->Unit(benchmark::kMillisecond);

// The message that crosses the trim threshold and the frame that follows: 300 entries go, the list of the 301 left
// is bound again. Bar: 2 ms.
void BM_ConsoleRebindAfterMessagesRemoved(benchmark::State& state) {
  ConsoleBench bench(300, 600);
  for (auto _ : state) {
    state.PauseTiming();
    bench.Fill(600);
    state.ResumeTiming();
    VornEngine::Debug::Log("over the threshold");
    bench.Tick();
  }
  if (bench.tree->ItemsCount() != static_cast<int>(bench.console->Log().size()) || bench.console->Log().size() >= 600)
    state.SkipWithError("the list was not bound again after the trim");
}
BENCHMARK(BM_ConsoleRebindAfterMessagesRemoved)->Unit(benchmark::kMillisecond);

// 10,000 messages logged in one frame with the list bound, and that frame drawn. Bar: 16 ms.
void BM_Console10000MessagesInOneFrame(benchmark::State& state) {
  ConsoleBench bench(300, 600);
  for (auto _ : state) {
    for (int i = 0; i < 10000; ++i) VornEngine::Debug::Log("message");
    bench.Tick();
  }
}
BENCHMARK(BM_Console10000MessagesInOneFrame)->Unit(benchmark::kMillisecond);


// The selection moving between two cubes: the object editor destroyed and made again from its template. Bar: 5 ms.
void BM_InspectorSelectionChangeBuildsTheCubesEditor(benchmark::State& state) {
  Tavrin::Testing::BenchEngine bench(RegisterViewModelsTypes);
  VornEngine::Screen::SetSimulated(1920, 1080, 96.0f);
  VornEngine::UI::UIFactory::CreateEventSystem();
  SceneObject* editor = EditorShellTemplates::CreateEditor({});
  InspectorTemplates::AddInspectorServices(*editor);
  bench.Engine().Tick(kFrame);
  SceneObject* cubes[2];
  for (SceneObject*& cube : cubes) {
    cube = SceneObject::Create("Cube");
    cube->AddComponent<QvCommon::ExposeToEditor>();
    cube->AddComponent<VornEngine::BoxCollider>();
  }
  VornEngine::UI::RectTransform* canvas =
      VornEngine::UI::UIFactory::CreateCanvas()->SceneObject()->GetComponent<VornEngine::UI::RectTransform>();
  auto* vm = SceneObject::Create("Inspector")->AddComponent<InspectorViewModel>();
  vm->SetObjectEditorParent(canvas);
  bench.Engine().Tick(kFrame);
  int step = 0;
  for (auto _ : state) vm->SetSelectedObjects({VornEngine::Ref<VornEngine::Object>(cubes[step++ % 2])});
  if (!vm->ObjectEditor() || !vm->ObjectEditor()->GetComponent<GameObjectEditor>())
    state.SkipWithError("no scene-object editor for the cube");
}
BENCHMARK(BM_InspectorSelectionChangeBuildsTheCubesEditor)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Arbelt::DaRevadi::ViewModels
