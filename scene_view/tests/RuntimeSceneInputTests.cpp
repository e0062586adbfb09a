#include <gtest/gtest.h>

#include "core/IRuntimeSelection.h"
#include "core/RuntimeTools.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/Rect.h"
#include "platform/input/KeyCode.h"
#include "scene_view/RuntimeSceneInput.h"
#include "scene_view/RuntimeSelectionInput.h"
#include "scene_view/tests/SceneCameraTest.h"

namespace Arbelt::QvHandles {
namespace {

using VornEngine::KeyCode;
using VornEngine::Vector2;
using VornEngine::Vector3;

// The editor input reads every mouse button as "a pointer is down", so the middle button's pan and the right
// button's flying would take over every drag; this driver pans and flies only when asked.
class ScriptedSceneInput : public RuntimeSceneInput {
 public:
  bool fly = false;
  bool pan = false;

 protected:
  bool FreeMoveAction() const override { return fly; }
  bool PanAction() const override { return pan; }
};

class RuntimeSceneInputTest : public SceneCameraTest {
 protected:
  void AddDrivers() override {
    VornEngine::RegisterComponentType<ScriptedSceneInput, RuntimeSceneInput>(
        {.fullName = "Tavrin.Tests.ScriptedSceneInput"});
    driver = sceneObject->AddComponent<ScriptedSceneInput>();
    // A selection driver of the window's own keeps the camera from adding its default navigation driver.
    sceneObject->AddComponent<QvCommon::RuntimeSelectionInput>();
  }

  void SetUp() override {
    SceneCameraTest::SetUp();
    const VornEngine::Rect rect = camera->PixelRect();
    centre = {rect.x + rect.width / 2, rect.y + rect.height / 2};
    Input().MoveMouse(centre);
    window->SetIsPointerOver(true);
    scene->SetFreeMovementSmoothSpeed(0);
    scene->SetFreeRotationSmoothSpeed(0);
    Tick();
  }

  void ExpectForwardUnchanged() {
    const Vector3 forward = CameraTransform()->Forward();
    EXPECT_NEAR(forward.x, 0, 1e-4f);
    EXPECT_NEAR(forward.y, 0, 1e-4f);
  }

  Vector2 centre;
  ScriptedSceneInput* driver = nullptr;
};

TEST_F(RuntimeSceneInputTest, TheCameraAddsTheDesktopDriverOnItsFirstFrame) {
  EXPECT_EQ(sceneObject->GetComponent<RuntimeSceneInput>(), driver);  // none added beside the own one
}

TEST_F(RuntimeSceneInputTest, FlyingMovesWithTheKeysAndAxes) {
  driver->fly = true;
  Input().PressKey(KeyCode::E);  // rises while flying
  Tick();
  Tick();
  EXPECT_TRUE(editor->Tools()->IsViewing());
  EXPECT_GT(CameraTransform()->Position().y, 0.1f);
  Input().ReleaseKey(KeyCode::E);
  driver->fly = false;
  Tick();
  EXPECT_FALSE(editor->Tools()->IsViewing());
}

TEST_F(RuntimeSceneInputTest, AltAndTheLeftButtonOrbit) {
  Input().PressKey(KeyCode::LeftAlt);
  Input().PressMouseButton(0);
  Tick();
  Input().MoveMouse(centre + Vector2{40, 0});
  Tick();
  EXPECT_TRUE(editor->Tools()->IsViewing());
  EXPECT_GT(CameraTransform()->Forward().x, 0.01f);
  EXPECT_NEAR(CameraTransform()->Position().Magnitude(), 10, 1e-3f);

  Input().ReleaseMouseButton(0);
  Input().ReleaseKey(KeyCode::LeftAlt);
  Tick();
  EXPECT_FALSE(editor->Tools()->IsViewing());
}

TEST_F(RuntimeSceneInputTest, PanBeatsRotateOutsideTheViewTool) {
  editor->Tools()->SetCurrent(QvCommon::RuntimeTool::Move);
  driver->pan = true;
  Input().PressKey(KeyCode::LeftAlt);
  Input().PressMouseButton(0);
  Tick();
  Input().MoveMouse(centre + Vector2{50, 0});
  Tick();
  EXPECT_TRUE(editor->Tools()->IsViewing());
  ExpectForwardUnchanged();
  EXPECT_LT(CameraTransform()->Position().x, -0.01f);  // grabbed the view and dragged it right
  EXPECT_NEAR(scene->Pivot().x, CameraTransform()->Position().x, 1e-4f);
}

TEST_F(RuntimeSceneInputTest, TheWheelZoomsOnlyOverTheWindow) {
  window->SetIsPointerOver(false);
  Input().Scroll({0, 1});
  Tick();
  EXPECT_NEAR(scene->OrbitDistance(), 10, 1e-4f);

  window->SetIsPointerOver(true);
  Input().Scroll({0, 1});
  Tick();
  EXPECT_LT(scene->OrbitDistance(), 10);
}

TEST_F(RuntimeSceneInputTest, FocusKeysFrameTheSelectionOrEverything) {
  auto* object = VornEngine::SceneObject::Create("Selected");
  object->Transform()->SetPosition({4, 0, 0});
  editor->Selection()->SetActiveObject(object);
  Input().TapKey(KeyCode::F);
  Tick(5, 0.05f);
  EXPECT_NEAR(scene->Pivot().x, 4, 1e-4f);

  editor->Selection()->SetActiveObject(nullptr);
  object->Transform()->SetPosition({-4, 0, 0});
  Input().TapKey(KeyCode::F);  // nothing selected: nothing to frame
  Tick();
  EXPECT_NEAR(scene->Pivot().x, 4, 1e-4f);

  Input().PressKey(KeyCode::LeftShift);
  Input().TapKey(KeyCode::F);  // Shift+F frames everything registered
  Tick(5, 0.05f);
  EXPECT_FALSE(scene->Pivot().x == 4);
}

TEST_F(RuntimeSceneInputTest, NoModeStartsWhileAToolIsActiveButARunningOneContinues) {
  auto* handle = VornEngine::SceneObject::Create("Handle");
  editor->Tools()->SetActiveTool(handle);
  driver->fly = true;
  driver->pan = true;
  Input().PressKey(KeyCode::LeftAlt);
  Input().PressKey(KeyCode::E);
  Tick();
  Tick();
  EXPECT_FALSE(editor->Tools()->IsViewing());
  EXPECT_EQ(editor->Tools()->ActiveTool(), handle);
  EXPECT_NEAR(CameraTransform()->Position().y, 0, 1e-4f);

  editor->Tools()->SetActiveTool(nullptr);
  Tick();
  ASSERT_TRUE(editor->Tools()->IsViewing());
  // A mode already under way keeps going when a tool is taken up meanwhile.
  editor->Tools()->SetActiveTool(handle);
  Tick();
  EXPECT_TRUE(editor->Tools()->IsViewing());
  EXPECT_GT(CameraTransform()->Position().y, 0.1f);
}

}  // namespace
}  // namespace Arbelt::QvHandles
