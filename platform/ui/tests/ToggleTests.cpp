/*
 * Clicks toggles on a test canvas and checks both their state and the changes they report, alone
 * and inside a ToggleGroup. The fixture builds a row of three grouped toggles whose listeners
 * write to one shared list, so a test can compare which toggles changed and in what order. Tests
 * that start with a toggle already on clear that list first, to leave out what the set-up raised.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/tests/WidgetTestFixture.h"

namespace VornEngine::UI {
namespace {

class ToggleTest : public Testing::WidgetTest {
 protected:
  // One reported change: the index of the toggle in the row and its new state. The defaulted
  // comparison lets whole lists be matched, order included.
  struct Change {
    int toggle;
    bool isOn;
    bool operator==(const Change&) const = default;
  };

  // Three toggles side by side in one group, each reporting its changes.
  void MakeGroup(bool allowSwitchOff) {
    group = canvas->SceneObject()->AddComponent<ToggleGroup>();
    group->SetAllowSwitchOff(allowSwitchOff);
    for (int i = 0; i < 3; ++i) {
      // Centres are at x = 200, 400 and 600 with a width of 100, so neighbours are 100 units apart
      // and a click on one centre cannot reach another toggle.
      RectTransform* rect = NewRect("Toggle " + std::to_string(i), {200.0f + 200.0f * static_cast<float>(i), 300},
                                    {100, 40});
      rect->SceneObject()->AddComponent<Image>();
      auto* toggle = rect->SceneObject()->AddComponent<Toggle>();
      toggle->SetGroup(group);
      // i is captured by value, so each listener keeps its own index after the loop has moved on.
      toggle->OnValueChanged().AddListener(
          Delegate<void(bool)>::FromLambda([this, i](bool on) { changes.push_back({i, on}); }));
      toggles.push_back(toggle);
    }
    Tick();
  }
  // Must match the positions used in MakeGroup, or clicks would miss their toggle.
  static Vector2 CentreOf(int i) { return {200.0f + 200.0f * static_cast<float>(i), 300}; }

  ToggleGroup* group = nullptr;
  std::vector<Toggle*> toggles;
  std::vector<Change> changes;
};

TEST_F(ToggleTest, GroupWithoutSwitchOffKeepsExactlyOneOn) {
  MakeGroup(false);
  EXPECT_TRUE(toggles[0]->IsOn()) << "the group switches its first member on";
  changes.clear();

  Click(CentreOf(0));
  EXPECT_TRUE(toggles[0]->IsOn()) << "the only toggle on stays on when clicked";
  EXPECT_TRUE(changes.empty()) << "and nothing changed, so nothing is raised";

  Click(CentreOf(2));
  EXPECT_FALSE(toggles[0]->IsOn());
  EXPECT_TRUE(toggles[2]->IsOn());
  // The toggle that loses its state reports before the one that gains it.
  EXPECT_EQ(changes, (std::vector<Change>{{0, false}, {2, true}}));
  EXPECT_EQ(group->GetFirstActiveToggle(), toggles[2]);

  changes.clear();
  toggles[1]->SetIsOnWithoutNotify(true);
  EXPECT_TRUE(changes.empty()) << "set without notify switches the others off silently";
  EXPECT_EQ(group->ActiveToggles(), (std::vector<Toggle*>{toggles[1]}));
}

TEST_F(ToggleTest, GroupWithSwitchOffLetsTheLastOneGo) {
  MakeGroup(true);
  EXPECT_FALSE(group->AnyTogglesOn());
  Click(CentreOf(1));
  // The second click falls on the toggle that is now on; with switch-off allowed, the group lets
  // it go.
  Click(CentreOf(1));
  EXPECT_FALSE(group->AnyTogglesOn());
  EXPECT_EQ(changes, (std::vector<Change>{{1, true}, {1, false}}));
}

TEST_F(ToggleTest, LoneToggleFlipsAndShowsItsGraphicOnlyWhenOn) {
  RectTransform* rect = NewRect("Toggle", {400, 300}, {100, 40});
  rect->SceneObject()->AddComponent<Image>();
  auto* toggle = rect->SceneObject()->AddComponent<Toggle>();
  auto* checkmark = NewFill("Checkmark", rect)->SceneObject()->AddComponent<Image>();
  // Without a transition the tint changes at once, so alpha can be compared exactly right after a
  // click.
  toggle->SetToggleTransition(Toggle::ToggleTransition::None);
  toggle->SetGraphic(checkmark);
  int raised = 0;
  toggle->OnValueChanged().AddListener(Delegate<void(bool)>::FromLambda([&](bool) { ++raised; }));
  Tick();
  EXPECT_EQ(checkmark->CurrentTint().a, 0.0f);

  Click({400, 300});
  EXPECT_TRUE(toggle->IsOn());
  EXPECT_EQ(checkmark->CurrentTint().a, 1.0f);
  toggle->SetIsOn(true);
  EXPECT_EQ(raised, 1) << "setting the same value raises nothing";

  toggle->SetInteractable(false);
  Click({400, 300});
  EXPECT_TRUE(toggle->IsOn()) << "a click on a toggle that is not interactable changes nothing";
}

}  // namespace
}  // namespace VornEngine::UI
