#include <gtest/gtest.h>

#include <string>

#include "core/IOC.h"
#include "core/RuntimeWindow.h"
#include "editor_shell/IWindowManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "samples/testing/SampleSceneTest.h"
#include "scene_view/IRuntimeSceneComponent.h"
#include "ui_controls/Region.h"
#include "ui_controls/RegionSplitType.h"
#include "ui_controls/Tab.h"

namespace Tavrin::Samples::Testing {
namespace {

using Arbelt::QvCommon::IOC;
using Arbelt::QvCommon::IWindowManager;

Arbelt::QvHandles::IRuntimeSceneComponent* SceneComponentOfWindow(VornEngine::Transform* window) {
  auto* runtimeWindow = window->SceneObject()->GetComponent<Arbelt::QvCommon::RuntimeWindow>();
  return runtimeWindow ? runtimeWindow->IOCContainer().Resolve<Arbelt::QvHandles::IRuntimeSceneComponent>() : nullptr;
}

void ExpectSetUpSceneWindow(VornEngine::Transform* window) {
  auto* scene = SceneComponentOfWindow(window);
  ASSERT_NE(scene, nullptr);
  EXPECT_TRUE(scene->IsOrthographic());
  EXPECT_FLOAT_EQ(scene->CameraPosition().x, 20.0f);
  EXPECT_FLOAT_EQ(scene->Pivot().x, 5.0f);
  EXPECT_FALSE(scene->CanPan());
  EXPECT_TRUE(scene->CanZoom());
  EXPECT_FALSE(scene->IsBoxSelectionEnabled());
  EXPECT_FALSE(scene->IsScaleHandleEnabled());
  EXPECT_FLOAT_EQ(scene->SizeOfGrid(), 2.0f);
  Arbelt::UIControls::Tab* tab = Arbelt::UIControls::Region::FindTab(window);
  ASSERT_NE(tab, nullptr);
  EXPECT_FALSE(tab->CanClose());
}

class ViewOverrideExampleTest : public SampleSceneTest {};

TEST_F(ViewOverrideExampleTest, SceneWindowsAreSetUpAtStartAndWhenCreatedAndOtherWindowsAreLeftAlone) {
  LoadSample("Arbelt.DaRevadi.Demo.SceneParameters");
  Advance(2);
  auto* windows = IOC::Resolve<IWindowManager>();
  ASSERT_NE(windows, nullptr);
  VornEngine::Transform* first = windows->GetWindow("Scene");
  ASSERT_NE(first, nullptr);
  ExpectSetUpSceneWindow(first);

  VornEngine::Transform* game = windows->GetWindow("Game");
  ASSERT_NE(game, nullptr);
  Arbelt::UIControls::Tab* gameTab = Arbelt::UIControls::Region::FindTab(game);
  ASSERT_NE(gameTab, nullptr);
  EXPECT_TRUE(gameTab->CanClose()) << "only Scene windows are changed";

  VornEngine::Transform* second =
      windows->CreateWindow("Scene", false, Arbelt::UIControls::RegionSplitType::None, 0.3f, nullptr);
  ASSERT_NE(second, nullptr);
  Advance(2);
  ExpectSetUpSceneWindow(second);
}

}  // namespace
}  // namespace Tavrin::Samples::Testing
