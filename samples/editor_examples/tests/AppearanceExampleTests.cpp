/*
 * Checks the layout, appearance and touch examples by starting their scenes and reading the result
 * back from the running editor. Each test starts a scene by name, then queries the window manager
 * and the settings through the fixture's accessors. Tests that change something afterwards advance
 * some frames before they look again.
 */
#include <gtest/gtest.h>

#include <string>

#include <fmt/format.h>

#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/RuntimeWindow.h"
#include "editor_shell/BuiltInWindowNames.h"
#include "editor_shell/ISettingsComponent.h"
#include "editor_shell/IWindowManager.h"
#include "editor_shell/WindowManager.h"
#include "platform/engine/Find.h"
#include "platform/engine/SettingsStore.h"
#include "samples/editor_examples/AppearanceExamples.h"
#include "samples/editor_examples/MobileLayoutExamples.h"
#include "samples/editor_examples/tests/ExampleMenuTest.h"
#include "scene_view/IRuntimeSceneComponent.h"
#include "scene_view/MobileSceneInput.h"
#include "ui_controls/LayoutInfo.h"
#include "ui_controls/Region.h"

namespace Tavrin::Samples::Testing {
namespace {

using Arbelt::DaRevadi::BuiltInWindowNames;
using Arbelt::QvCommon::IOC;
using Arbelt::QvCommon::ISettingsComponent;
using Arbelt::QvCommon::IWindowManager;

class AppearanceExampleTest : public ExampleMenuTest {
 protected:
  // This accessor and the two below dereference without a null check, so call them only after
  // Start has brought the editor up.
  IWindowManager& Wm() const { return *IOC::Resolve<IWindowManager>(); }
  ISettingsComponent& Settings() const { return *IOC::Resolve<ISettingsComponent>(); }
  Arbelt::DaRevadi::WindowManager& Manager() const {
    return *VornEngine::FindFirst<Arbelt::DaRevadi::WindowManager>();
  }
};

// The expected tree is a root split at 0.75 with the Scene and Game tabs first, and a second part
// split in half between Inspector above and Hierarchy below.
TEST_F(AppearanceExampleTest, TheOverriddenLayoutPutsSceneAndGameTabsLeftAndSizesLaterWindows) {
  Start("Arbelt.DaRevadi.Demo.LayoutOverride");
  std::shared_ptr<Arbelt::UIControls::LayoutInfo> root = Wm().GetLayout();
  // Asserted rather than expected, because the lines below go straight into the children and would
  // crash on a missing or unsplit root.
  ASSERT_TRUE(root && root->IsSplit());
  EXPECT_FALSE(root->IsVertical);
  EXPECT_NEAR(root->Ratio, 0.75f, 1e-6);
  ASSERT_TRUE(root->Child0->IsTabGroup());
  ASSERT_EQ(root->Child0->TabGroup.size(), 2u);
  EXPECT_EQ(Wm().GetWindowTypeName(root->Child0->TabGroup[0]->Content.Get()), BuiltInWindowNames::Scene);
  EXPECT_EQ(Wm().GetWindowTypeName(root->Child0->TabGroup[1]->Content.Get()), BuiltInWindowNames::Game);
  ASSERT_TRUE(root->Child1->IsSplit());
  EXPECT_TRUE(root->Child1->IsVertical);
  EXPECT_NEAR(root->Child1->Ratio, 0.5f, 1e-6);
  EXPECT_EQ(Wm().GetWindowTypeName(root->Child1->Child0->Content.Get()), BuiltInWindowNames::Inspector);
  EXPECT_EQ(Wm().GetWindowTypeName(root->Child1->Child1->Content.Get()), BuiltInWindowNames::Hierarchy);
  Arbelt::QvCommon::RuntimeWindow* active = Editor().ActiveWindow();
  ASSERT_NE(active, nullptr);
  EXPECT_EQ(active->Transform(), Wm().GetWindow(BuiltInWindowNames::Scene))
      << "the Scene window active, not " << Wm().GetWindowTypeName(active->Transform());

  // A window opened after the layout was built shows that the example's sizes apply to later
  // windows too: at least 300 each way, and 400 by 400 to begin with.
  VornEngine::Transform* console = Wm().CreateWindow(BuiltInWindowNames::Console, true,
                                                     Arbelt::UIControls::RegionSplitType::None, 0.3f, nullptr);
  ASSERT_NE(console, nullptr);
  Advance(2);
  Arbelt::UIControls::Region* region = Arbelt::UIControls::Region::FindRegion(console);
  ASSERT_NE(region, nullptr);
  EXPECT_EQ(region->MinWidth(), 300);
  EXPECT_EQ(region->MinHeight(), 300);
  const VornEngine::Rect rect = region->SceneObject()->GetComponent<VornEngine::UI::RectTransform>()->Rect();
  EXPECT_NEAR(rect.width, 400, 0.5);
  EXPECT_NEAR(rect.height, 400, 0.5);
}

TEST_F(AppearanceExampleTest, ThemeScaleBarsAndToolsComeFromTheScene) {
  Start("Arbelt.DaRevadi.Demo.Appearance");
  ASSERT_NE(Settings().SelectedTheme(), nullptr);
  EXPECT_EQ(Settings().SelectedTheme()->Name(), "Example Theme");
  EXPECT_FLOAT_EQ(Settings().UIScale(), 2) << "the scale without a scene value";
  Arbelt::DaRevadi::WindowManager& manager = Manager();
  ASSERT_TRUE(manager.m_topBar && manager.m_bottomBar && manager.m_leftBar && manager.m_rightBar);
  for (const auto* bar : {&manager.m_topBar, &manager.m_bottomBar, &manager.m_leftBar, &manager.m_rightBar})
    EXPECT_EQ((*bar)->ChildCount(), 1) << "the scene's bars on the four sides";

  // Only a top template: the other bars are emptied.
  VornEngine::SceneObject* object = VornEngine::SceneObject::Create("Top Only");
  // Kept inactive while the template is assigned, so the component becomes active with its top bar
  // set and the other three empty.
  object->SetActive(false);
  object->AddComponent<ToolbarsOverrideExample>()->m_topBarPrefab =
      VornEngine::FindFirst<ToolbarsOverrideExample>()->m_topBarPrefab;
  object->SetActive(true);
  Advance(1);
  for (const auto* bar : {&manager.m_bottomBar, &manager.m_leftBar, &manager.m_rightBar}) {
    int live = 0;
    // Children queued for destruction can still be in the child list, so ChildCount alone would be
    // too high. Each child not queued adds one, and a bar holding only its old, queued child
    // counts as 0.
    for (int i = 0; i < (*bar)->ChildCount(); ++i) live += !(*bar)->GetChild(i)->SceneObject()->IsDestroyQueued();
    EXPECT_EQ(live, 0) << "an empty template empties its bar";
  }
}

TEST_F(AppearanceExampleTest, TheTouchSetUpDrivesSceneWindowsByTouchOnlyOnATouchScreen) {
  for (const bool touch : {false, true}) {
    SCOPED_TRACE(touch);
    // Touch support is set before Start, since the scene's set-up decides on it. Box selection is
    // expected to be the opposite of touch: on without a touch screen, off with one.
    Input().SetTouchSupported(touch);
    Start("Arbelt.DaRevadi.Examples.Scene2");
    auto* window = Wm().GetWindow(BuiltInWindowNames::Scene)->SceneObject()->GetComponent<Arbelt::QvCommon::RuntimeWindow>();
    ASSERT_NE(window, nullptr);
    auto* scene = window->IOCContainer().Resolve<Arbelt::QvHandles::IRuntimeSceneComponent>();
    ASSERT_NE(scene, nullptr);
    auto* object = dynamic_cast<VornEngine::Component*>(scene)->SceneObject();
    EXPECT_EQ(object->GetComponent<Arbelt::QvHandles::MobileSceneInput>() != nullptr, touch);
    EXPECT_EQ(scene->IsBoxSelectionEnabled(), !touch);
  }
}

TEST_F(AppearanceExampleTest, TheTouchSetUpKeepsItsScaleUnderItsOwnKeyInRange) {
  const std::string defaultKey = "UIScale";
  // Stored before the scene starts, so a set-up that wrote its scale to the default key would
  // replace 1.25 and fail the check below.
  VornEngine::SettingsStore::SetFloat(defaultKey, 1.25f);
  Start("Arbelt.DaRevadi.Examples.Scene2");
  const std::string own = std::string(SetUIScaleExample::kSettingsKeyPrefix) + "UIScale";
  // The fallback of 0 makes a missing key fail instead of passing for the expected 3.
  EXPECT_FLOAT_EQ(VornEngine::SettingsStore::GetFloat(own, 0), 3);
  EXPECT_FLOAT_EQ(VornEngine::SettingsStore::GetFloat(defaultKey, 0), 1.25f) << "the default key keeps its value";
  EXPECT_NE(Manager().m_topBar->ChildCount(), 0) << "the top bar";

  // A scene value out of range is brought into it.
  for (const auto& [value, kept] : {std::pair{10.0f, 3.0f}, std::pair{-1.0f, 0.5f}, std::pair{1.5f, 1.5f}}) {
    // Three values probe the range 0.5 to 3: 10 comes down to 3, -1 comes up to 0.5, and 1.5 lies
    // inside and stays. Each pass uses a new object, inactive until its value is set, so that
    // activation sees the value.
    VornEngine::SceneObject* object = VornEngine::SceneObject::Create("Example");
    object->SetActive(false);
    object->AddComponent<SetUIScaleExample>()->m_uiScale = value;
    object->SetActive(true);
    Advance(1);
    EXPECT_FLOAT_EQ(Settings().UIScale(), kept) << value;
  }
}

}  // namespace
}  // namespace Tavrin::Samples::Testing
