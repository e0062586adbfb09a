#pragma once
// The editor shell built from its scene data on a 1920 x 1080 screen, with window types whose content templates are
// rectangles carrying a window, and helpers to find what the dock panel made of them.

#include <array>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "core/RuntimeCameraWindow.h"
#include "core/RuntimeWindow.h"
#include "core/Tapwell.h"
#include "editor_shell/EditorShellTemplates.h"
#include "editor_shell/GameView.h"
#include "editor_shell/GameViewCamera.h"
#include "editor_shell/RuntimeGameWindow.h"
#include "editor_shell/WindowManager.h"
#include "editor_shell/Workspace.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/GraphicsSettings.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFactory.h"
#include "scene_view/RuntimeSceneComponent.h"
#include "scene_view/base/RenderPipelineInfo.h"
#include "testing/EngineTest.h"
#include "ui_controls/Region.h"

namespace Arbelt::DaRevadi::Testing {

// A window that counts the times it was asked to fit its region again.
class CountingWindow : public QvCommon::RuntimeWindow {
 public:
  void HandleResize() override { ++resizes; }
  int resizes = 0;
};

class ShellTest : public Tavrin::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    SetScreen(1920, 1080, 96.0f);
    VornEngine::GraphicsSettings::SetRenderPipelineAsset(nullptr);
    QvCommon::RenderPipelineInfo::Initialize();
    VornEngine::UI::UIFactory::CreateEventSystem();
    VornEngine::SceneObject::Create("Tapwell")->AddComponent<QvCommon::Tapwell>();
    VornEngine::RegisterComponentType<CountingWindow, QvCommon::RuntimeWindow>({.fullName = "Tests.CountingWindow"});
  }
  void TearDown() override {
    if (editor) VornEngine::SceneObject::DestroyImmediate(editor);
    GameViewCamera::ResetForTests();
    RuntimeGameWindow::ResetForTests();
    GameView::ResetForTests();
    VornEngine::GraphicsSettings::SetRenderPipelineAsset(nullptr);
    QvCommon::RenderPipelineInfo::Initialize();
    EngineTest::TearDown();
  }

  // A content template: a rectangle of the size carrying a counting window, optionally with an object that is no
  // interface element.
  static VornEngine::SceneObject* Template(const std::string& name, VornEngine::Vector2 size = {200, 150},
                                           bool withExtra = false,
                                           QvCommon::RuntimeWindowType type = QvCommon::RuntimeWindowType::Custom) {
    VornEngine::SceneObject* root = VornEngine::SceneObject::CreateTemplate(name);
    root->AddComponent<VornEngine::UI::RectTransform>()->SetSizeDelta(size);
    root->AddComponent<CountingWindow>()->SetWindowType(type);
    if (withExtra) {
      VornEngine::SceneObject* extra = VornEngine::SceneObject::CreateTemplate(name + " Extra");
      extra->Transform()->SetParent(root->Transform(), false);
    }
    return root;
  }
  // A Scene window's template: a camera window of the Scene type with its camera and the scene component.
  static VornEngine::SceneObject* SceneWindowTemplate() {
    VornEngine::SceneObject* root = VornEngine::SceneObject::CreateTemplate("Scene");
    root->AddComponent<VornEngine::UI::RectTransform>()->SetSizeDelta({400, 300});
    auto* window = root->AddComponent<QvCommon::RuntimeCameraWindow>();
    window->SetWindowType(QvCommon::RuntimeWindowType::Scene);
    VornEngine::SceneObject* cameraObject = VornEngine::SceneObject::CreateTemplate("Camera");
    cameraObject->Transform()->SetParent(root->Transform(), false);
    window->SetCamera(cameraObject->AddComponent<VornEngine::Camera>());
    root->AddComponent<QvHandles::RuntimeSceneComponent>();
    return root;
  }
  static QvCommon::CustomWindowDescriptor Type(const std::string& name, VornEngine::SceneObject* prefab,
                                               int maxWindows = 1, bool isDialog = false) {
    auto descriptor = std::make_shared<QvCommon::WindowDescriptor>();
    descriptor->Header = name;
    descriptor->ContentPrefab = prefab;
    descriptor->MaxWindows = maxWindows;
    return {name, isDialog, descriptor};
  }

  // Builds the shell and runs its first frame (the start-up layout).
  WindowManager* Start(EditorShellTemplates::Options options = {}) {
    editor = EditorShellTemplates::CreateEditor(options);
    manager = editor->GetComponent<WindowManager>();
    workspace = manager->ActiveWorkspace();
    Tick();
    return manager;
  }

  // The held keys and the key pressed in one frame, all released in the next.
  void Chord(std::initializer_list<VornEngine::KeyCode> held, VornEngine::KeyCode key) {
    for (VornEngine::KeyCode k : held) Input().PressKey(k);
    Input().PressKey(key);
    Tick();
    Input().ReleaseKey(key);
    for (VornEngine::KeyCode k : held) Input().ReleaseKey(k);
    Tick();
  }

  // A left click at the screen point, each step in its own frame: move, press, release.
  void Click(VornEngine::Vector2 at) {
    Input().MoveMouse(at);
    Tick();
    Input().PressMouseButton(0);
    Tick();
    Input().ReleaseMouseButton(0);
    Tick();
  }

  UIControls::DockPanel* Panel() const { return workspace->DockPanel(); }
  static UIControls::Region* RegionOf(VornEngine::Transform* content) {
    return content ? UIControls::Region::FindRegion(content) : nullptr;
  }
  // The middle of the rectangle on the screen (overlay canvas).
  static VornEngine::Vector2 Centre(VornEngine::UI::RectTransform* rect) {
    std::array<VornEngine::Vector3, 4> corners;
    rect->GetWorldCorners(corners);
    return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
  }
  static CountingWindow* WindowIn(VornEngine::Transform* content) {
    return content->SceneObject()->GetComponentInChildren<CountingWindow>(true);
  }

  VornEngine::SceneObject* editor = nullptr;
  WindowManager* manager = nullptr;
  Workspace* workspace = nullptr;
};

}  // namespace Arbelt::DaRevadi::Testing
