#include <gtest/gtest.h>

#include <cmath>

#include "core/ExposeToEditor.h"
#include "core/IRuntimeSelection.h"
#include "core/RuntimeCameraWindow.h"
#include "core/RuntimeTools.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/Rect.h"
#include "platform/input/KeyCode.h"
#include "platform/physics/BoxCollider.h"
#include "platform/terrain/Terrain.h"
#include "platform/ui/RectTransform.h"
#include "scene_view/RuntimeSceneInput.h"
#include "scene_view/RuntimeSelectionInputBase.h"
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
    // Being the window's selection driver, it keeps the camera from adding its default one.
    driver = sceneObject->AddComponent<ScriptedSceneInput>();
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
  EXPECT_EQ(sceneObject->GetComponents<QvCommon::RuntimeSelectionInputBase>().size(), 1u);
}

// The pan below is the middle button's, which the editor input also reports as pointer 0 going down and up.
TEST_F(RuntimeSceneInputTest, AClickPicksButAClickEndingADragOfTheViewDoesNot) {
  auto* box = VornEngine::SceneObject::Create("Box");
  box->AddComponent<VornEngine::BoxCollider>();
  box->AddComponent<QvCommon::ExposeToEditor>();
  Tick();
  const auto click = [this](bool panning) {
    driver->pan = panning;
    Input().PressMouseButton(0);
    Tick();
    // A short drag: the box stays under the pointer.
    Input().MoveMouse(centre + Vector2{panning ? 4.0f : 0.0f, 0});
    Tick();
    driver->pan = false;
    Input().ReleaseMouseButton(0);
    Tick();
    Input().MoveMouse(centre);
  };

  click(true);
  EXPECT_LT(CameraTransform()->Position().x, -0.01f);
  EXPECT_EQ(editor->Selection()->Length(), 0) << "the release ending the pan picked";
  window->SetIsPointerOver(true);  // the lifted pointer left the window
  click(false);
  EXPECT_EQ(editor->Selection()->ActiveObject(), box);

  editor->Selection()->SetObjects({});
  window->SetIsPointerOver(true);  // the lifted pointer left the window
  Input().PressKey(KeyCode::LeftControl);
  Input().TapKey(KeyCode::A);
  Tick();
  Input().ReleaseKey(KeyCode::LeftControl);
  EXPECT_EQ(editor->Selection()->ActiveObject(), box) << "Ctrl+A selects all";
}

TEST_F(RuntimeSceneInputTest, ShiftGSnapsTheSelectionToTheGrid) {
  auto* object = VornEngine::SceneObject::Create("Off grid");
  object->AddComponent<QvCommon::ExposeToEditor>();
  object->Transform()->SetPosition({0.7f, 0, 0});
  editor->Selection()->SetActiveObject(object);
  Input().TapKey(KeyCode::G);  // G alone does nothing
  Tick();
  EXPECT_NEAR(object->Transform()->Position().x, 0.7f, 1e-6f);
  Input().PressKey(KeyCode::LeftShift);
  Input().TapKey(KeyCode::G);
  Tick();
  Input().ReleaseKey(KeyCode::LeftShift);
  EXPECT_NEAR(object->Transform()->Position().x, scene->SizeOfGrid() * std::nearbyint(0.7f / scene->SizeOfGrid()),
              1e-5f);
  EXPECT_NE(object->Transform()->Position().x, 0.7f);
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

  auto* ground = VornEngine::SceneObject::Create("Ground");
  ground->Transform()->SetPosition({-8, 0, 0});
  ground->AddComponent<VornEngine::Terrain>();
  editor->Selection()->SetActiveObject(ground);
  Input().TapKey(KeyCode::F);  // a terrain is left where it is
  Tick(5, 0.05f);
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

// The driver the camera adds itself, fed by the editor input from the mouse.
class DefaultSceneInputTest : public SceneCameraTest {
 protected:
  void SetUp() override {
    SceneCameraTest::SetUp();
    const VornEngine::Rect rect = camera->PixelRect();
    centre = {rect.x + rect.width / 2, rect.y + rect.height / 2};
    Input().MoveMouse(centre);
    window->SetIsPointerOver(true);
    // Wide enough to stay under the pointer while the view turns.
    box = VornEngine::SceneObject::Create("Box");
    box->Transform()->SetLocalScale({10, 10, 1});
    box->AddComponent<VornEngine::BoxCollider>();
    box->AddComponent<QvCommon::ExposeToEditor>();
    Tick();
  }

  // A left-button drag; with Alt held it orbits the view.
  void Drag(const Vector2& by, bool orbit) {
    window->SetIsPointerOver(true);
    if (orbit) Input().PressKey(VornEngine::KeyCode::LeftAlt);
    Input().PressMouseButton(0);
    Tick();
    Input().MoveMouse(centre + by);
    Tick();
    Input().ReleaseMouseButton(0);
    Tick();
    if (orbit) Input().ReleaseKey(VornEngine::KeyCode::LeftAlt);
    Input().MoveMouse(centre);
  }

  Vector2 centre;
  VornEngine::SceneObject* box = nullptr;
};

TEST_F(DefaultSceneInputTest, AClickPicksButADragThatTurnsTheViewDoesNot) {
  ASSERT_NE(sceneObject->GetComponent<RuntimeSceneInput>(), nullptr);
  Drag({0, 0}, false);
  EXPECT_EQ(editor->Selection()->ActiveObject(), box);

  editor->Selection()->SetObjects({});
  const Vector3 forward = CameraTransform()->Forward();
  Drag({40, 0}, true);
  EXPECT_LT(Vector3::Dot(CameraTransform()->Forward(), forward), 0.999f) << "the drag orbited";
  EXPECT_EQ(editor->Selection()->Length(), 0) << "the release ending the drag picked";
}

TEST_F(DefaultSceneInputTest, APlainLeftDragLeavesTheViewWhereItIs) {
  // The left button is not the right (fly) or middle (pan) one.
  const Vector3 position = CameraTransform()->Position();
  const Vector3 forward = CameraTransform()->Forward();
  Drag({40, 0}, false);
  EXPECT_EQ(CameraTransform()->Position(), position);
  EXPECT_EQ(CameraTransform()->Forward(), forward);
}

TEST_F(DefaultSceneInputTest, APressLeftPendingWhileAnotherWindowWasActiveDoesNotPick) {
  VornEngine::SceneObject* otherObject = VornEngine::SceneObject::Create("GameWindow");
  otherObject->AddComponent<VornEngine::UI::RectTransform>();
  auto* other = otherObject->AddComponent<QvCommon::RuntimeCameraWindow>();
  other->SetWindowType(QvCommon::RuntimeWindowType::Game);
  Input().PressMouseButton(0);
  Tick();
  editor->ActivateWindow(other);
  Tick();
  editor->ActivateWindow(window);
  window->SetIsPointerOver(true);
  Input().ReleaseMouseButton(0);
  Tick();
  EXPECT_EQ(editor->Selection()->Length(), 0);
}

}  // namespace
}  // namespace Arbelt::QvHandles
