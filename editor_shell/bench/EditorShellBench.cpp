// The shell's speed bars on a 1920 x 1080 screen: loading a stored 20-window layout with the frame that builds it,
// capturing and saving it, docking one window with its frame, the start-up layout within its first frame, and one
// pointer-routing pass over 20 windows without input and for a press over 1,000 graphics.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "core/IOC.h"
#include "core/IQvEInputModule.h"
#include "core/RuntimeWindow.h"
#include "core/Tapwell.h"
#include "editor_shell/EditorShellTemplates.h"
#include "editor_shell/RegisterEditorShellTypes.h"
#include "editor_shell/WindowManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Screen.h"
#include "platform/input/InputEvent.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFactory.h"
#include "testing/bench_support/BenchEngine.h"
#include "ui_controls/LayoutInfo.h"
#include "ui_controls/Region.h"

namespace Arbelt::DaRevadi {
namespace {

using UIControls::LayoutInfo;
using VornEngine::SceneObject;

// Times layout, docking and pointer-routing work in a shell that runs on a simulated screen. Each
// benchmark builds its own Shell, which starts the engine, puts its input module in the IOC
// container, creates the editor with its test window types and runs a first frame. Layout changes
// go through the window manager and are followed by Tick, so the frame that carries them out has
// run before results are read. The routing benchmarks raise the input module's event themselves,
// which times a pass without the rest of a frame. Untimed preparation stands before the loop or
// between PauseTiming and ResumeTiming.
constexpr float kFrame = 1.0f / 30.0f;

// Lets a benchmark run the routing pass alone, as the editor's input module does once per input update.
class BenchInputModule : public QvCommon::IQvEInputModule {
 public:
  VornEngine::Event<>& Update() override { return m_update; }
  void RunPass() { m_update.Raise(); }

 private:
  // Subscribers hold on to this event by reference through Update(), so the module has to stay at
  // one address while the editor lives.
  VornEngine::Event<> m_update;
};

// A window's content template: a stretched rectangle carrying a window, with `objects` - 1 image children.
SceneObject* Template(const std::string& name, int objects) {
  SceneObject* root = SceneObject::CreateTemplate(name);
  auto* rect = root->AddComponent<VornEngine::UI::RectTransform>();
  rect->SetSizeDelta({300, 200});
  root->AddComponent<QvCommon::RuntimeWindow>()->SetWindowType(QvCommon::RuntimeWindowType::Custom);
  // Counting starts at 1 because the root is itself one of the objects: for 30, i runs from 1 to
  // 29, and the root plus 29 children make 30.
  for (int i = 1; i < objects; ++i) {
    SceneObject* child = SceneObject::CreateTemplate(name + " " + std::to_string(i));
    child->AddComponent<VornEngine::UI::RectTransform>()->SetSizeDelta({20, 20});
    child->AddComponent<VornEngine::UI::Image>();
    child->Transform()->SetParent(root->Transform(), false);
  }
  return root;
}

QvCommon::CustomWindowDescriptor Type(const std::string& name, SceneObject* prefab) {
  auto descriptor = std::make_shared<QvCommon::WindowDescriptor>();
  descriptor->Header = name;
  descriptor->ContentPrefab = prefab;
  // The layouts below dock twenty windows of the single type "panel", so this value must not cap
  // the number of open windows.
  descriptor->MaxWindows = 0;
  return {name, false, descriptor};
}

// The editor with a 30-object, a 50-object and a 1,000-graphic window type, after its first frame.
class Shell {
 public:
  // The input module is registered before CreateEditor so that it can already be resolved while
  // the editor is being built. The manager is fetched from the finished editor, and the closing
  // Tick completes the first frame outside every timed loop.
  Shell() : m_bench(Arbelt::QvCommon::RegisterEditorShellTypes) {
    VornEngine::Screen::SetSimulated(1920, 1080, 96.0f);
    VornEngine::UI::UIFactory::CreateEventSystem();
    SceneObject::Create("Tapwell")->AddComponent<QvCommon::Tapwell>();
    QvCommon::IOC::Register<QvCommon::IQvEInputModule>(&input);
    editor = EditorShellTemplates::CreateEditor(
        {.windows = {.customWindows = {Type("panel", Template("Panel", 30)), Type("large", Template("Large", 50)),
                                       Type("graphics", Template("Graphics", 1000))}}});
    manager = editor->GetComponent<WindowManager>();
    Tick();
  }
  // Runs before any member is destroyed, so the container drops its pointer while the module still
  // exists.
  ~Shell() { QvCommon::IOC::Unregister<QvCommon::IQvEInputModule>(&input); }

  void Tick() { m_bench.Engine().Tick(kFrame); }
  std::shared_ptr<LayoutInfo> Leaf() { return manager->CreateLayoutInfo("panel"); }
  std::shared_ptr<LayoutInfo> Group(int tabs) {
    std::vector<std::shared_ptr<LayoutInfo>> group;
    for (int i = 0; i < tabs; ++i) group.push_back(Leaf());
    return LayoutInfo::Group(std::move(group));
  }
  // Twenty windows: splits three deep and more, two tab groups of five.
  std::shared_ptr<LayoutInfo> TwentyWindows() {
    using L = LayoutInfo;
    // The leaves add up to twenty: 4 on the left, 5 + 2 in the upper part and 5 + 4 in the lower.
    // BM_LoadStoredLayoutOf20WindowsWithItsFrame compares against that sum, so a change here must
    // keep it or change the check too.
    auto left = L::Vertical(L::Horizontal(Leaf(), Leaf(), 0.5f), L::Horizontal(Leaf(), Leaf(), 0.5f), 0.5f);
    auto upper = L::Horizontal(Group(5), L::Vertical(Leaf(), Leaf(), 0.5f), 0.6f);
    // The deepest part of the tree: its last two leaves lie under six nested splits, counted from
    // the outermost one.
    auto lower = L::Horizontal(Group(5), L::Vertical(Leaf(), L::Horizontal(Leaf(), L::Vertical(Leaf(), Leaf(), 0.5f), 0.5f), 0.5f), 0.6f);
    return L::Horizontal(left, L::Vertical(upper, lower, 0.5f), 0.3f);
  }
  void SetLayoutNow(const std::shared_ptr<LayoutInfo>& layout) {
    // The lambda captures the shared pointer by value, so the layout stays alive however late the
    // manager calls it.
    manager->SetLayout([layout] { return layout; }, "");
    Tick();
  }
  void Push(VornEngine::InputEvent event) { VornEngine::InputSystem::Current().State().Push(event); }

  BenchInputModule input;
  SceneObject* editor = nullptr;
  WindowManager* manager = nullptr;

 private:
  // Declared last and therefore destroyed first: the engine goes down while the input module,
  // which its objects may still refer to, is intact.
  Tavrin::Testing::BenchEngine m_bench;
};

void BM_LoadStoredLayoutOf20WindowsWithItsFrame(benchmark::State& state) {
  Shell shell;
  shell.SetLayoutNow(shell.TwentyWindows());
  shell.manager->SaveLayout("Bench");
  for (auto _ : state) {
    shell.manager->LoadLayout("Bench", nullptr);
    shell.Tick();
  }
  // An exact count catches both a partial restore and loads that pile up: had a second load added
  // to the first, there would be 40 panels.
  if (shell.manager->GetWindows("panel").size() != 20) state.SkipWithError("the stored layout did not come back whole");
}
BENCHMARK(BM_LoadStoredLayoutOf20WindowsWithItsFrame)->Unit(benchmark::kMillisecond);

void BM_CaptureAndSaveLayoutOf20Windows(benchmark::State& state) {
  Shell shell;
  shell.SetLayoutNow(shell.TwentyWindows());
  // Every pass writes under the same name, and no frame is ticked, so the time is that of
  // SaveLayout alone.
  for (auto _ : state) shell.manager->SaveLayout("Bench");
  if (!shell.manager->LayoutExist("Bench")) state.SkipWithError("nothing was stored");
}
BENCHMARK(BM_CaptureAndSaveLayoutOf20Windows)->Unit(benchmark::kMillisecond);

void BM_DockOneWindowOf50ObjectsWithItsFrame(benchmark::State& state) {
  Shell shell;
  for (auto _ : state) {
    VornEngine::Transform* window =
        shell.manager->CreateWindow("large", false, UIControls::RegionSplitType::Right, 0.3f, nullptr);
    shell.Tick();
    state.PauseTiming();
    // Removing the window and ticking once more, both untimed, keeps windows from piling up, so a
    // later iteration docks into the same arrangement as the first.
    shell.manager->DestroyWindow(window);
    shell.Tick();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_DockOneWindowOf50ObjectsWithItsFrame)->Unit(benchmark::kMillisecond);

void BM_StartUpLayoutOfSevenWindowsInItsFirstFrame(benchmark::State& state) {
  Shell shell;
  for (auto _ : state) {
    state.PauseTiming();
    // The first iteration tears down the Shell's own editor, and later ones the editor made by the
    // iteration before. The engine, screen, event system and input module stay in place
    // throughout.
    SceneObject::DestroyImmediate(shell.editor);
    shell.Tick();
    state.ResumeTiming();
    shell.editor = EditorShellTemplates::CreateEditor();
    shell.Tick();
  }
  // The manager taken in the constructor went away with the first editor, so it must be fetched
  // again before use.
  shell.manager = shell.editor->GetComponent<WindowManager>();
  if (shell.manager->GetWindows().size() != 7) state.SkipWithError("the start-up layout is not whole");
}
BENCHMARK(BM_StartUpLayoutOfSevenWindowsInItsFirstFrame)->Unit(benchmark::kMillisecond);

// Twenty panels docked, the last one holding 1,000 graphics and active.
VornEngine::Transform* DockTwentyWindows(Shell& shell) {
  // The twenty panels go on one side of the outer split and the graphics window on the other.
  // GetWindow can find that window because SetLayoutNow has already run the building frame; the
  // last Tick lets the activation take effect before anything is timed.
  auto layout = shell.TwentyWindows();
  auto graphics = shell.manager->CreateLayoutInfo("graphics");
  shell.SetLayoutNow(LayoutInfo::Horizontal(layout, graphics, 0.7f));
  VornEngine::Transform* content = shell.manager->GetWindow("graphics");
  shell.manager->ActivateWindow(content);
  shell.Tick();
  return content;
}

void BM_RoutingPassWithoutInputOver20Windows(benchmark::State& state) {
  Shell shell;
  DockTwentyWindows(shell);
  for (auto _ : state) shell.input.RunPass();
}
BENCHMARK(BM_RoutingPassWithoutInputOver20Windows)->Unit(benchmark::kMicrosecond);

void BM_RoutingPassForAPressOver1000Graphics(benchmark::State& state) {
  Shell shell;
  VornEngine::Transform* content = DockTwentyWindows(shell);
  std::array<VornEngine::Vector3, 4> corners;
  // Corners 0 and 2 are diagonal opposites, so their average is the centre: (100, 50) and (500,
  // 350) give (300, 200).
  UIControls::Region::FindRegion(content)->GetDragRegion()->GetWorldCorners(corners);
  const VornEngine::Vector2 inside{(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
  using Kind = VornEngine::InputEvent::Kind;
  // One move before the loop is enough, since the later events change only the button and leave
  // the pointer over the graphics.
  shell.Push({.kind = Kind::MouseMoved, .position = inside});
  shell.Tick();
  for (auto _ : state) {
    state.PauseTiming();
    // The press is pushed and ticked untimed, so the timed pass finds the button already down. The
    // release afterwards makes the next iteration a new press and not a held button.
    shell.Push({.kind = Kind::MouseButtonPressed, .button = 0});
    shell.Tick();
    state.ResumeTiming();
    shell.input.RunPass();
    state.PauseTiming();
    shell.Push({.kind = Kind::MouseButtonReleased, .button = 0});
    shell.Tick();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_RoutingPassForAPressOver1000Graphics)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Arbelt::DaRevadi
