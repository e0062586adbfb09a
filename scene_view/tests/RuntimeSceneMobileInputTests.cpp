// The plain touch driver with its rotate, pan, cancel and focus buttons, with scripted touches.

#include <gtest/gtest.h>

#include <cmath>

#include "core/RuntimeTools.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Rect.h"
#include "platform/ui/Button.h"
#include "scene_view/RuntimeSceneMobileInput.h"
#include "scene_view/tests/SceneCameraTest.h"

namespace Arbelt::QvHandles {
namespace {

using VornEngine::SceneObject;
using VornEngine::Vector2;
using VornEngine::Vector3;

// Drives the scene camera through a touch driver and checks the resulting view mode, camera pose
// and button visibility. A test presses a button by invoking its click event or leaves the buttons
// alone, then scripts touches and calls Tick so that the driver sees them frame by frame. The
// order matters: a touch has to begin in one frame and move in a later one, since the driver works
// from the change between frames. The fixture shares the driver and the centre of the camera's
// pixel rectangle, from which the touches are measured.
class RuntimeSceneMobileInputTest : public SceneCameraTest {
 protected:
  // Each button sits on an object of its own, so that the driver can show or hide one without the
  // others. The loop runs over the addresses of the four fields, which makes the assignment reach
  // the driver itself.
  void AddDrivers() override {
    driver = sceneObject->AddComponent<RuntimeSceneMobileInput>();
    for (auto* slot : {&driver->m_rotateButton, &driver->m_panButton, &driver->m_cancelButton,
                       &driver->m_focusButton}) {
      *slot = SceneObject::Create("Button")->AddComponent<VornEngine::UI::Button>();
    }
  }

  void SetUp() override {
    SceneCameraTest::SetUp();
    const VornEngine::Rect rect = camera->PixelRect();
    centre = {rect.x + rect.width / 2, rect.y + rect.height / 2};
    window->SetIsPointerOver(true);
    Tick();
  }

  static bool Shown(const VornEngine::Ref<VornEngine::UI::Button>& button) {
    return button->SceneObject()->ActiveSelf();
  }

  RuntimeSceneMobileInput* driver = nullptr;
  Vector2 centre;
};

TEST_F(RuntimeSceneMobileInputTest, RotateTurnsATenthOfADegreePerPixelUntilCancelled) {
  EXPECT_TRUE(Shown(driver->m_rotateButton));
  EXPECT_TRUE(Shown(driver->m_panButton));
  EXPECT_FALSE(Shown(driver->m_cancelButton));

  driver->m_rotateButton->OnClick().Invoke();
  EXPECT_TRUE(editor->Tools()->IsViewing());
  EXPECT_FALSE(Shown(driver->m_rotateButton));
  EXPECT_TRUE(Shown(driver->m_cancelButton));

  Input().BeginTouch(1, centre);
  Tick();
  Input().MoveTouch(1, centre + Vector2{100, 0});
  Tick();
  // The heading is read from forward projected on the ground plane, 0 degrees being +z. A drag of
  // 100 pixels at 0.1 degree each gives 10 degrees; abs leaves the direction of the turn open.
  const Vector3 forward = CameraTransform()->Forward();
  EXPECT_NEAR(std::abs(std::atan2(forward.x, forward.z)) * VornEngine::Mathf::Rad2Deg, 10, 1e-2f);
  EXPECT_NEAR(CameraTransform()->Position().Magnitude(), 10, 1e-3f) << "about the pivot";
  Input().EndTouch(1);
  Tick();

  driver->m_cancelButton->OnClick().Invoke();
  EXPECT_FALSE(editor->Tools()->IsViewing());
  EXPECT_TRUE(Shown(driver->m_rotateButton));
  // The same 100-pixel drag that turned the camera by 10 degrees is repeated after the cancel, and
  // now has to leave it where it was.
  const Vector3 before = CameraTransform()->Position();
  Input().BeginTouch(1, centre);
  Tick();
  Input().MoveTouch(1, centre + Vector2{100, 0});
  Tick();
  Input().EndTouch(1);
  Tick();
  EXPECT_NEAR((CameraTransform()->Position() - before).Magnitude(), 0, 1e-5f);
}

TEST_F(RuntimeSceneMobileInputTest, PanDragsTheViewWithTheFinger) {
  driver->m_panButton->OnClick().Invoke();
  Input().BeginTouch(1, centre);
  Tick();
  Input().MoveTouch(1, centre + Vector2{50, 0});
  Tick();
  // A finger moving right sends the camera left, so the scene follows the finger. The unchanged
  // forward vector tells a pan from a rotation, which would also move the camera.
  EXPECT_LT(CameraTransform()->Position().x, -0.01f);
  EXPECT_NEAR(CameraTransform()->Forward().x, 0, 1e-4f);
}

TEST_F(RuntimeSceneMobileInputTest, APinchOrbitsByAHundredthOfTheChangeInFingerDistance) {
  Input().BeginTouch(1, centre - Vector2{50, 0});
  Input().BeginTouch(2, centre + Vector2{50, 0});
  Tick();
  EXPECT_TRUE(editor->Tools()->IsViewing());
  EXPECT_NEAR(scene->OrbitDistance(), 10, 1e-5f) << "the first frame only measures";
  // Both fingers move before the one Tick, so the driver sees a single step from 100 to 200 pixels
  // apart.
  Input().MoveTouch(1, centre - Vector2{100, 0});
  Input().MoveTouch(2, centre + Vector2{100, 0});
  Tick();
  // Stored now because the reference zoom below changes the orbit distance of this same scene.
  const float pinched = scene->OrbitDistance();
  Input().EndTouch(1);
  Input().EndTouch(2);
  Tick();
  EXPECT_FALSE(editor->Tools()->IsViewing()) << "neither rotating nor panning was allowed";

  // The same zoom asked of the camera directly.
  scene->SetCameraPosition({0, 0, -10});
  // The argument comes to 1, a hundredth of the 100 pixels gained, starting again from a distance
  // of 10.
  scene->Orbit(0, 0, (200.0f - 100.0f) / 100);
  EXPECT_NEAR(pinched, scene->OrbitDistance(), 1e-4f);
  EXPECT_LT(pinched, 10);
}

}  // namespace
}  // namespace Arbelt::QvHandles
