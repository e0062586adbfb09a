// The settings service's and the appearance's speed bars: applying every setting over 4 Scene windows and 100
// directional lights, one setting read, and colouring 5,000 style markers.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "core/IOC.h"
#include "core/IOCContainer.h"
#include "core/RuntimeCameraWindow.h"
#include "core/Tapwell.h"
#include "editor_shell/EditorShellTemplates.h"
#include "editor_shell/QvEAppearance.h"
#include "editor_shell/RegisterEditorShellTypes.h"
#include "editor_shell/SettingsComponent.h"
#include "editor_shell/WindowManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Screen.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Light.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFactory.h"
#include "scene_view/RuntimeSceneComponent.h"
#include "testing/bench_support/BenchEngine.h"
#include "ui_controls/UIStyle.h"

namespace Arbelt::DaRevadi {
namespace {

using VornEngine::SceneObject;

// A Scene window; its scene component is added once it exists (see AddSceneComponent).
SceneObject* SceneTemplate() {
  SceneObject* root = SceneObject::CreateTemplate("Scene");
  root->AddComponent<VornEngine::UI::RectTransform>()->SetSizeDelta({400, 300});
  auto* window = root->AddComponent<QvCommon::RuntimeCameraWindow>();
  window->SetWindowType(QvCommon::RuntimeWindowType::Scene);
  SceneObject* cameraObject = SceneObject::CreateTemplate("Camera");
  cameraObject->Transform()->SetParent(root->Transform(), false);
  window->SetCamera(cameraObject->AddComponent<VornEngine::Camera>());
  return root;
}

// A scene component bound to this window (not the editor's first Scene window, the components' default).
void AddSceneComponent(VornEngine::Transform* content) {
  auto* window = content->SceneObject()->GetComponent<QvCommon::RuntimeWindow>();
  SceneObject* holder = SceneObject::Create("SceneComponent");
  holder->SetActive(false);
  holder->Transform()->SetParent(content, false);
  holder->AddComponent<QvHandles::RuntimeSceneComponent>()->SetWindow(window);
  holder->SetActive(true);
}

// The shell with four Scene windows, the settings service tracking them and 100 directional lights.
class SettingsShell {
 public:
  SettingsShell() : m_bench(Arbelt::QvCommon::RegisterEditorShellTypes) {
    VornEngine::Screen::SetSimulated(1920, 1080, 96.0f);
    VornEngine::UI::UIFactory::CreateEventSystem();
    SceneObject::Create("Tapwell")->AddComponent<QvCommon::Tapwell>();
    auto scene = std::make_shared<QvCommon::WindowDescriptor>();
    scene->ContentPrefab = SceneTemplate();
    scene->MaxWindows = 4;
    editor = EditorShellTemplates::CreateEditor({.windows = {.builtIn = {{"scene", scene}}}});
    manager = editor->GetComponent<WindowManager>();
    m_bench.Engine().Tick(1.0f / 30.0f);
    settings = SceneObject::Create("Settings")->AddComponent<SettingsComponent>();
    while (manager->GetWindows("Scene").size() < 4)
      manager->CreateWindow("scene", true, UIControls::RegionSplitType::None, 0.3f, nullptr);
    for (VornEngine::Transform* content : manager->GetWindows("Scene")) AddSceneComponent(content);
    // As after a layout: the service takes every Scene window with a scene component.
    manager->AfterLayout().Raise(manager);
    for (int i = 0; i < 100; ++i) {
      auto* light = SceneObject::Create("Light " + std::to_string(i))->AddComponent<VornEngine::Light>();
      light->SetType(VornEngine::LightType::Directional);
    }
    m_bench.Engine().Tick(1.0f / 30.0f);
  }
  int TrackedSceneComponents() const {
    int count = 0;
    for (VornEngine::Transform* content : manager->GetWindows("Scene")) {
      auto* window = content->SceneObject()->GetComponentInChildren<QvCommon::RuntimeWindow>(true);
      if (window && window->IOCContainer().Resolve<QvHandles::IRuntimeSceneComponent>()) ++count;
    }
    return count;
  }

  SceneObject* editor = nullptr;
  WindowManager* manager = nullptr;
  SettingsComponent* settings = nullptr;

 private:
  Tavrin::Testing::BenchEngine m_bench;
};

void BM_ApplySettingsOver4SceneWindowsAnd100Lights(benchmark::State& state) {
  SettingsShell shell;
  for (auto _ : state) shell.settings->ApplySettings();
  state.counters["sceneWindows"] = shell.TrackedSceneComponents();
  if (shell.TrackedSceneComponents() != 4) state.SkipWithError("not every Scene window has its scene component");
}
BENCHMARK(BM_ApplySettingsOver4SceneWindowsAnd100Lights)->Unit(benchmark::kMillisecond);

void BM_ReadOneSetting(benchmark::State& state) {
  SettingsShell shell;
  shell.settings->SetGridSize(2.0f);
  for (auto _ : state) benchmark::DoNotOptimize(shell.settings->GridSize());
}
BENCHMARK(BM_ReadOneSetting)->Unit(benchmark::kNanosecond);

void BM_ApplyColorsOver5000StyleMarkers(benchmark::State& state) {
  Tavrin::Testing::BenchEngine bench(Arbelt::QvCommon::RegisterEditorShellTypes);
  SceneObject* root = SceneObject::Create("Root");
  auto* appearance = root->AddComponent<QvEAppearance>();
  const char* styles[] = {"PrimaryColor", "SecondaryColor", "BorderColor", "TextColor", "ScrollBarBackgroundColor"};
  for (int i = 0; i < 5000; ++i) {
    SceneObject* object = SceneObject::Create("Styled V" + std::to_string(i));
    object->Transform()->SetParent(root->Transform(), false);
    object->AddComponent<VornEngine::UI::RectTransform>();
    object->AddComponent<VornEngine::UI::Image>();
    object->AddComponent<UIControls::UIStyle>()->Name = styles[i % 5];
  }
  for (auto _ : state) appearance->ApplyColors(root);
}
BENCHMARK(BM_ApplyColorsOver5000StyleMarkers)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Arbelt::DaRevadi
