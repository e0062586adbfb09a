#pragma once
// The desktop end-to-end scene as a user meets it: the scene loaded as the app loads a screen, the editor, the
// cube and the main camera, with mouse, key and undo helpers in screen pixels.

#include "scene_view/tests/PlaceholderScene.h"
#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/IRuntimeSelection.h"
#include "core/RuntimeTools.h"
#include "handles/HandrelComponent.h"
#include "platform/engine/Find.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/graphics/Camera.h"
#include "platform/input/KeyCode.h"
#include "platform/plykit/PolyMeshComponent.h"
#include "testing/EngineTest.h"

namespace Tavrin {

class PlaceholderSceneTest : public Testing::EngineTest {
 public:
  static constexpr int kLeft = 0;
  static constexpr int kRight = 1;
  static constexpr int kMiddle = 2;

 protected:
  void SetUp() override {
    EngineTest::SetUp();
    PrepareDevice();
    VornEngine::SceneManager::Register("Start", [] { BuildPlaceholderScene(); });
    VornEngine::SceneManager::LoadScene("Start");
    Tick(3, 1.0f / 30);
    editor = Arbelt::QvCommon::IOC::Resolve<Arbelt::QvCommon::IQvE>();
    cube = VornEngine::FindFirst<Plykit::PolyMeshComponent>()->SceneObject();
    camera = VornEngine::Camera::Main();
  }

  // The device the screen starts on: a mouse and keyboard unless a test says otherwise.
  virtual void PrepareDevice() {}

  // ---- Where things are ----
  VornEngine::Vector2 OnScreen(const VornEngine::Vector3& world) const {
    const VornEngine::Vector3 screen = camera->WorldToScreenPoint(world);
    return {screen.x, screen.y};
  }
  // One handle unit at the cube: the world length the handles draw as 90 pixels.
  float HandleUnit() const {
    return Arbelt::QvHandles::HandrelComponent::GetScreenScale(cube->Transform()->Position(), *camera);
  }
  // A point of the background well away from the cube and the corner gizmo.
  VornEngine::Vector2 Background() const {
    return OnScreen(VornEngine::Vector3::zero) + VornEngine::Vector2{-300, -200};
  }
  VornEngine::Vector3 CameraForward() const { return camera->Transform()->Forward(); }
  VornEngine::Object* Selected() const { return editor->Selection()->ActiveObject(); }
  Arbelt::QvCommon::RuntimeTool CurrentTool() const { return editor->Tools()->Current(); }

  // ---- Mouse and keys ----
  void Click(const VornEngine::Vector2& at) {
    Input().MoveMouse(at);
    Tick();
    Input().PressMouseButton(kLeft);
    Tick();
    Input().ReleaseMouseButton(kLeft);
    Tick(2, 1.0f / 30);
  }
  void Drag(const VornEngine::Vector2& from, const VornEngine::Vector2& to, int button = kLeft) {
    Input().MoveMouse(from);
    Tick();
    Input().PressMouseButton(button);
    Tick();
    for (int step = 1; step <= 10; ++step) {
      Input().MoveMouse(from + (to - from) * (static_cast<float>(step) / 10));
      Tick();
    }
    Input().ReleaseMouseButton(button);
    Tick(2, 1.0f / 30);
  }
  void Chord(VornEngine::KeyCode modifier, VornEngine::KeyCode key) {
    Input().PressKey(modifier);
    Tick();
    Input().TapKey(key);
    Tick(2, 1.0f / 30);
    Input().ReleaseKey(modifier);
    Tick();
  }
  void Tap(VornEngine::KeyCode key) {
    Input().TapKey(key);
    Tick(2, 1.0f / 30);
  }
  void Undo() { Chord(VornEngine::KeyCode::LeftControl, VornEngine::KeyCode::Z); }
  void Redo() { Chord(VornEngine::KeyCode::LeftControl, VornEngine::KeyCode::Y); }
  void SelectCube() {
    Click(OnScreen(cube->Transform()->Position()));
    ASSERT_EQ(Selected(), cube);
  }

  Arbelt::QvCommon::IQvE* editor = nullptr;
  VornEngine::SceneObject* cube = nullptr;
  VornEngine::Camera* camera = nullptr;
};

}  // namespace Tavrin
