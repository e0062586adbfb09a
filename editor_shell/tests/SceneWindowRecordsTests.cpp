/*
 * Drives two records that sit beside the scene component of a Scene window: one switches between a
 * 3D and a 2D camera, the other keeps, per feature, which callers hold it off. The fixture puts
 * them on the window's template, starts the shell from it and resolves their interfaces from the
 * window's own container. The tests then change a record and read the result on the scene
 * component, in raised events or on a toggle panel.
 */
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "editor_shell/SceneSettingPanel.h"
#include "editor_shell/SceneSettingsComponent.h"
#include "editor_shell/SelectionComponentState.h"
#include "editor_shell/tests/ShellFixture.h"
#include "platform/ui/Toggle.h"

namespace Arbelt::DaRevadi::Testing {
namespace {

using VornEngine::SceneObject;
using VornEngine::Vector3;

// A Scene window of the shell whose template carries the scene component and the two records.
class SceneWindowRecordsTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    // The template has to be complete before Start, because the window looked up right after it is
    // already built from it.
    SceneObject* root = SceneWindowTemplate();
    root->AddComponent<SceneSettingsComponent>()->m_isUserDefined = true;
    root->AddComponent<QvCommon::SelectionComponentState>();
    auto slot = std::make_shared<QvCommon::WindowDescriptor>();
    slot->ContentPrefab = root;
    Start({.windows = {.builtIn = {{"scene", slot}}}});
    VornEngine::Transform* content = manager->GetWindow("Scene");
    // A fatal failure in SetUp keeps the test body from running, so the bodies use these pointers
    // unchecked.
    ASSERT_NE(content, nullptr);
    sceneWindow = content->SceneObject()->GetComponent<QvCommon::RuntimeWindow>();
    scene = sceneWindow->IOCContainer().Resolve<QvHandles::IRuntimeSceneComponent>();
    settings = sceneWindow->IOCContainer().Resolve<ISceneSettingsComponent>();
    state = sceneWindow->IOCContainer().Resolve<QvCommon::ISelectionComponentState>();
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(settings, nullptr);
    ASSERT_NE(state, nullptr);
  }

  QvCommon::RuntimeWindow* sceneWindow = nullptr;
  QvHandles::IRuntimeSceneComponent* scene = nullptr;
  ISceneSettingsComponent* settings = nullptr;
  QvCommon::ISelectionComponentState* state = nullptr;
};

TEST_F(SceneWindowRecordsTest, TwoDModeSavesTheCameraBeingLeftAndRestoresTheOther) {
  // This is the 3D camera's state. It is set before the first switch, so that leaving 3D has
  // something to save.
  scene->SetPivot({1, 2, 3});
  scene->SetCameraPosition({4, 5, 6});
  std::vector<std::tuple<bool, bool>> changes;
  auto connection = settings->Is2DModeChanged().Subscribe(
      [&](ISceneSettingsComponent*, bool old, bool now) { changes.emplace_back(old, now); });

  settings->SetIs2DMode(false);
  EXPECT_TRUE(changes.empty()) << "the current value raises nothing";

  settings->SetIs2DMode(true);
  EXPECT_TRUE(scene->IsOrthographic());
  EXPECT_FALSE(scene->CanRotate());
  EXPECT_FALSE(scene->CanFreeMove());
  EXPECT_TRUE(scene->ChangeOrthographicSizeOnly());
  EXPECT_EQ(scene->CameraPosition(), Vector3(0, 0, -500));
  scene->SetPivot({7, 8, 0});
  // Read back rather than assumed, so the later comparison is with what the component really kept.
  const Vector3 pivot2D = scene->Pivot();

  settings->SetIs2DMode(false);
  EXPECT_FALSE(scene->IsOrthographic());
  EXPECT_TRUE(scene->CanRotate());
  EXPECT_EQ(scene->Pivot(), Vector3(1, 2, 3));
  settings->SetIs2DMode(true);
  EXPECT_EQ(scene->Pivot(), pivot2D) << "the 2D camera comes back as it was left";
  EXPECT_EQ(changes, (std::vector<std::tuple<bool, bool>>{{false, true}, {true, false}, {false, true}}));
}

TEST_F(SceneWindowRecordsTest, ThePanelFollowsTheSwitchBothWays) {
  SceneObject* panelObject = SceneObject::Create("Panel");
  // Kept inactive while the fields are filled in, so the panel first wakes with its toggle and
  // window set.
  panelObject->SetActive(false);
  auto* toggle = SceneObject::Create("Toggle")->AddComponent<VornEngine::UI::Toggle>();
  auto* panel = panelObject->AddComponent<SceneSettingPanel>();
  panel->m_2dModeToggle = toggle;
  panel->m_window = sceneWindow;
  panelObject->SetActive(true);
  EXPECT_TRUE(panelObject->ActiveSelf()) << "offered by the window's template";

  toggle->SetIsOn(true);
  EXPECT_TRUE(settings->Is2DMode());
  settings->SetIs2DMode(false);
  EXPECT_FALSE(toggle->IsOn());
  settings->SetIsUserDefined(false);
  EXPECT_FALSE(panelObject->ActiveSelf());
}

TEST_F(SceneWindowRecordsTest, AFeatureStaysOffWhileAnyCallerHoldsIt) {
  // Both values are 0; only the addresses tell the callers apart.
  const int first = 0, second = 0;
  state->CanSelect(&first, false);
  // Repeating a hold does not stack: one release by the first caller is enough below.
  state->CanSelect(&first, false);
  state->CanSelect(&second, false);
  EXPECT_FALSE(scene->CanSelect());
  state->CanSelect(&first, true);
  EXPECT_FALSE(scene->CanSelect()) << "the second caller still holds it";
  state->CanSelect(&second, true);
  EXPECT_TRUE(scene->CanSelect());

  state->EnableAll(&first, false);
  EXPECT_FALSE(scene->CanSelect());
  EXPECT_FALSE(scene->CanSelectAll());
  // Both callers now hold CanSelectAll, but only the first holds CanSelect, so its release frees
  // just the latter.
  state->CanSelectAll(&second, false);
  state->EnableAll(&first, true);
  EXPECT_TRUE(scene->CanSelect());
  EXPECT_FALSE(scene->CanSelectAll()) << "each feature keeps its own callers";
  EXPECT_EQ(state->Component(), static_cast<QvCommon::IRuntimeSelectionComponent*>(scene));
}

}  // namespace
}  // namespace Arbelt::DaRevadi::Testing
