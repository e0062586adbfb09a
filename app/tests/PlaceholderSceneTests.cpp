// The first screen end to end, driven like a user with the mouse and keyboard: pick the cube, drag the move handle,
// undo.

#include <gtest/gtest.h>

#include "app/PlaceholderScene.h"
#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/IRuntimeSelection.h"
#include "core/RuntimeWindow.h"
#include "handles/HandrelComponent.h"
#include "handles/PositionHandle.h"
#include "platform/engine/Find.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Camera.h"
#include "platform/input/KeyCode.h"
#include "platform/plykit/PolyMeshComponent.h"
#include "testing/EngineTest.h"

namespace Tavrin {
namespace {

using VornEngine::Vector2;
using VornEngine::Vector3;

// Each test loads the scene afresh. The pointers below are borrowed from that scene, not owned,
// and are set only once SetUp has run.
class PlaceholderSceneTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    VornEngine::SceneManager::Register("Start", [] { BuildPlaceholderScene(); });
    VornEngine::SceneManager::LoadScene("Start");
    // The lookups below need the scene's objects, so they come after these frames.
    Tick(3, 1.0f / 30);
    editor = Arbelt::QvCommon::IOC::Resolve<Arbelt::QvCommon::IQvE>();
    cube = VornEngine::FindFirst<Plykit::PolyMeshComponent>()->SceneObject();
    camera = VornEngine::Camera::Main();
  }

  // Drops the depth and keeps the pixel position, y up from the bottom, which is what MoveMouse
  // takes.
  Vector2 OnScreen(const Vector3& world) const {
    const Vector3 screen = camera->WorldToScreenPoint(world);
    return {screen.x, screen.y};
  }

  // Move, press and release each get a frame of their own, so the editor sees the pointer in place
  // before the button changes.
  void Click(const Vector2& at) {
    Input().MoveMouse(at);
    Tick();
    Input().PressMouseButton(0);
    Tick();
    Input().ReleaseMouseButton(0);
    Tick(2, 1.0f / 30);
  }

  void Drag(const Vector2& from, const Vector2& to) {
    Input().MoveMouse(from);
    Tick();
    Input().PressMouseButton(0);
    Tick();
    for (int step = 1; step <= 10; ++step) {
      // Ten equal steps, one per frame: a drag of 80 pixels moves 8 at a time, and step 10 ends at
      // the target.
      Input().MoveMouse(from + (to - from) * (static_cast<float>(step) / 10));
      Tick();
    }
    Input().ReleaseMouseButton(0);
    Tick(2, 1.0f / 30);
  }

  Arbelt::QvCommon::IQvE* editor = nullptr;
  VornEngine::SceneObject* cube = nullptr;
  VornEngine::Camera* camera = nullptr;
};

TEST_F(PlaceholderSceneTest, TheEditorLooksThroughTheMainCamera) {
  ASSERT_NE(editor, nullptr);
  ASSERT_NE(editor->ActiveWindow(), nullptr);
  EXPECT_EQ(editor->ActiveWindow()->Camera(), camera);
}

TEST_F(PlaceholderSceneTest, ClickingTheCubeShowsTheMoveHandleAndADragOfItsArrowIsOneUndoStep) {
  // The cube stands at the origin, so the origin's pixel lies on it.
  Click(OnScreen(Vector3::zero));
  ASSERT_EQ(editor->Selection()->ActiveObject(), cube);
  auto* handle = VornEngine::FindFirst<Arbelt::QvHandles::PositionHandle>();
  ASSERT_NE(handle, nullptr);
  EXPECT_TRUE(handle->SceneObject()->ActiveInHierarchy());

  // Grab the X axis part-way along and pull it further along its own screen direction.
  const float length = Arbelt::QvHandles::HandrelComponent::GetScreenScale(Vector3::zero, *camera);
  // The grip scales with the handle: at a length of 2 it lies at x = 1.4.
  const Vector2 grip = OnScreen(Vector3::right * (0.7f * length));
  const Vector2 along = (grip - OnScreen(Vector3::zero)).Normalized();
  // The direction has length 1, so the pull is 80 pixels whatever the camera's angle.
  Drag(grip, grip + along * 80);
  const Vector3 moved = cube->Transform()->Position();
  EXPECT_GT(moved.x, 0.1f);
  // Dragging the X arrow must leave the other two axes untouched.
  EXPECT_FLOAT_EQ(moved.y, 0);
  EXPECT_FLOAT_EQ(moved.z, 0);

  Input().PressKey(VornEngine::KeyCode::LeftControl);
  // Control stays down through the frames that handle Z, so the two are read as one shortcut.
  Input().TapKey(VornEngine::KeyCode::Z);
  Tick(2, 1.0f / 30);
  Input().ReleaseKey(VornEngine::KeyCode::LeftControl);
  // One undo takes back all ten moves of the drag; a step per move would leave the cube short of
  // the origin.
  EXPECT_EQ(cube->Transform()->Position(), Vector3::zero);
  EXPECT_EQ(editor->Selection()->ActiveObject(), cube);
}

TEST_F(PlaceholderSceneTest, TheWheelZoomsTowardsTheCube) {
  Input().MoveMouse(OnScreen(Vector3::zero));
  Tick();
  // With the cube at the origin, the camera position's length is its distance to the cube.
  const float before = camera->Transform()->Position().Magnitude();
  Input().Scroll({0, 1});
  Tick(3, 1.0f / 30);
  EXPECT_LT(camera->Transform()->Position().Magnitude(), before);
}

}  // namespace
}  // namespace Tavrin
