/*
 * Checks that the demo's Sensitivity slider sets the touch driver's move, rotate and zoom
 * sensitivities to their starting values times the slider's value.
 */
#include <gtest/gtest.h>

#include "core/IOC.h"
#include "core/RuntimeWindow.h"
#include "editor_shell/IWindowManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Slider.h"
#include "samples/testing/SampleSceneTest.h"
#include "scene_view/IRuntimeSceneComponent.h"
#include "scene_view/MobileSceneInput.h"

namespace Tavrin::Samples::Testing {
namespace {

class HandlesDemoTest : public SampleSceneTest {};

TEST_F(HandlesDemoTest, TheSceneWindowsSliderScalesItsTouchDriversStartSensitivities) {
  LoadSample("Arbelt.QvHandles.Demo");
  Advance(2);
  VornEngine::Transform* content = Arbelt::QvCommon::IOC::Resolve<Arbelt::QvCommon::IWindowManager>()->GetWindow("Scene");
  ASSERT_NE(content, nullptr);
  auto* window = content->SceneObject()->GetComponentInChildren<Arbelt::QvCommon::RuntimeWindow>(true);
  ASSERT_NE(window, nullptr);
  // The container hands out an interface; the cast to Component gives access to the scene object
  // that also carries the touch driver.
  auto* scene = dynamic_cast<VornEngine::Component*>(
      window->IOCContainer().Resolve<Arbelt::QvHandles::IRuntimeSceneComponent>());
  ASSERT_NE(scene, nullptr);
  auto* driver = scene->SceneObject()->GetComponent<Arbelt::QvHandles::MobileSceneInput>();
  ASSERT_NE(driver, nullptr);
  VornEngine::UI::Slider* slider = nullptr;
  for (auto* candidate : window->ViewRoot()->SceneObject()->GetComponentsInChildren<VornEngine::UI::Slider>(true))
    if (candidate->SceneObject()->Name() == "Sensitivity") slider = candidate;
  ASSERT_NE(slider, nullptr);

  // Read before the slider moves, since every expected value is a multiple of these.
  const float move = driver->MoveSensitivity;
  const float rotate = driver->RotateSensitivity;
  const float zoom = driver->ZoomSensitivity;
  // The repeated 2 and the 0.5 tell scaling the start from scaling the current value: a start of 4
  // must give 8, 8 and 2, where compounding would give 8, 16 and 8.
  for (float value : {2.0f, 2.0f, 0.5f}) {
    slider->SetValue(value);
    EXPECT_FLOAT_EQ(driver->MoveSensitivity, move * value);
    EXPECT_FLOAT_EQ(driver->RotateSensitivity, rotate * value);
    EXPECT_FLOAT_EQ(driver->ZoomSensitivity, zoom * value);
  }
}

}  // namespace
}  // namespace Tavrin::Samples::Testing
