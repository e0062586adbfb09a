/*
 * Opens a factory-built drop-down, chooses from it and closes it, by direct calls and by clicks,
 * then checks its value, caption, announced values and child objects. While open, the control has
 * a Dropdown List child with rows under Viewport and Content, and the canvas has a Blocker that
 * catches presses elsewhere. Closing shows in IsExpanded at once, but the tests look for the
 * objects to be gone only after a Tick. Announced values pile up in one list per test, so
 * expectations give the whole history and not just the latest step.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/LogType.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UIFactory.h"
#include "platform/ui/Vesk_Dropdown.h"
#include "platform/ui/tests/WidgetTestFixture.h"

namespace VornEngine::UI {
namespace {

class DropdownTest : public Testing::WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    dropdown = UIFactory::CreateDropdown(canvas);
    dropdown->OnValueChanged().AddListener(
        Dropdown::DropdownEvent::Listener::FromLambda([this](int value) { changes.push_back(value); }));
    Tick();
  }

  // Names come in sibling order, so comparing the lists checks the order of the children as well
  // as their presence.
  static std::vector<std::string> ChildNames(const VornEngine::Transform& parent) {
    std::vector<std::string> names;
    for (int i = 0; i < parent.ChildCount(); ++i) names.push_back(parent.GetChild(i)->SceneObject()->Name());
    return names;
  }
  // Call this only while the list is open: the path begins at the Dropdown List child, and each
  // lookup is dereferenced unchecked.
  VornEngine::Transform* Content() const {
    return dropdown->Transform()->Find("Dropdown List")->Find("Viewport")->Find("Content");
  }
  // The mean of two opposite corners is the centre whatever the pivot. Tests pass it straight to
  // Click, so it has to be in screen pixels.
  static Vector2 Centre(const VornEngine::Transform& transform) {
    std::array<Vector3, 4> corners;
    static_cast<const RectTransform&>(transform).GetWorldCorners(corners);
    return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
  }
  std::string Caption() const { return dropdown->CaptionText()->GetText(); }

  Dropdown* dropdown = nullptr;
  std::vector<int> changes;
};

TEST_F(DropdownTest, ValueStaysInsideTheOptionsAndNotifiesOnlyOnChange) {
  // The changes field holds everything announced since the test began, so a silent step repeats
  // the list of the step before.
  struct Step {
    const char* what;
    std::function<void(Dropdown&)> act;
    int value;
    std::vector<int> changes;
    std::string caption;
  };
  // Each step starts from what the last one left. With three options 7 is clamped to 2 and -4 to
  // 0. Cutting the options to one moves the value from 1 to 0 without an announcement, and an
  // empty drop-down keeps 0 even when 3 is set.
  const std::vector<Step> steps = {
      {"beyond the end", [](Dropdown& d) { d.SetValue(7); }, 2, {2}, "Option C"},
      {"the same again", [](Dropdown& d) { d.SetValue(2); }, 2, {2}, "Option C"},
      {"below zero", [](Dropdown& d) { d.SetValue(-4); }, 0, {2, 0}, "Option A"},
      {"without notify", [](Dropdown& d) { d.SetValueWithoutNotify(1); }, 1, {2, 0}, "Option B"},
      {"fewer options", [](Dropdown& d) { d.SetOptions({OptionData("Only")}); }, 0, {2, 0}, "Only"},
      {"cleared", [](Dropdown& d) { d.ClearOptions(); }, 0, {2, 0}, ""},
      {"set while empty", [](Dropdown& d) { d.SetValue(3); }, 0, {2, 0}, ""},
      {"added", [](Dropdown& d) { d.AddOptions(std::vector<std::string>{"x", "y"}); }, 0, {2, 0}, "x"},
  };
  for (const Step& step : steps) {
    step.act(*dropdown);
    EXPECT_EQ(dropdown->Value(), step.value) << step.what;
    EXPECT_EQ(changes, step.changes) << step.what;
    EXPECT_EQ(Caption(), step.caption) << step.what;
  }
}

TEST_F(DropdownTest, OpenListHasARowPerOptionAndTheControlExactlyThreeChildren) {
  RectTransform* templateRect = dropdown->Template();
  ASSERT_NE(templateRect, nullptr);
  // The template lives outside the control, so the control's children can be counted exactly: two
  // while closed, three while open.
  EXPECT_FALSE(templateRect->IsChildOf(dropdown->Transform()));
  EXPECT_EQ(ChildNames(*dropdown->Transform()), (std::vector<std::string>{"Label", "Arrow"}));

  // Choosing the second option first proves that the marked row follows the value and is not
  // simply the first. It is also the single change expected at the end, so opening and closing
  // must announce nothing.
  dropdown->SetValue(1);
  dropdown->Show();
  EXPECT_TRUE(dropdown->IsExpanded());
  EXPECT_EQ(ChildNames(*dropdown->Transform()), (std::vector<std::string>{"Label", "Arrow", "Dropdown List"}));
  EXPECT_EQ(ChildNames(*Content()),
            (std::vector<std::string>{"Item 0: Option A", "Item 1: Option B", "Item 2: Option C"}));
  std::vector<bool> on;
  std::vector<std::string> texts;
  for (int i = 0; i < Content()->ChildCount(); ++i) {
    on.push_back(Content()->GetChild(i)->SceneObject()->GetComponent<Toggle>()->IsOn());
    texts.push_back(Content()->GetChild(i)->SceneObject()->GetComponentInChildren<Text>(true)->GetText());
  }
  EXPECT_EQ(on, (std::vector<bool>{false, true, false}));
  EXPECT_EQ(texts, (std::vector<std::string>{"Option A", "Option B", "Option C"})) << "each row shows its option";
  // Screen y grows upwards, so a row further down has the smaller y.
  const Vector2 first = Centre(*Content()->GetChild(0));
  const Vector2 second = Centre(*Content()->GetChild(1));
  EXPECT_GT(first.y, second.y) << "rows run downwards";
  EXPECT_LT(first.y, Centre(*dropdown->Transform()).y) << "the list opens below the control when it fits";

  dropdown->Show();
  EXPECT_EQ(dropdown->Transform()->ChildCount(), 3) << "a second Show opens nothing more";
  dropdown->Hide();
  EXPECT_FALSE(dropdown->IsExpanded());
  Tick();
  EXPECT_EQ(ChildNames(*dropdown->Transform()), (std::vector<std::string>{"Label", "Arrow"}));
  EXPECT_EQ(templateRect->ChildCount(), 1) << "the template is never changed";
  EXPECT_EQ(changes, (std::vector<int>{1}));
}

// However high the control, its list opens against its lower edge (the template's 2 units of overlap), never over its
// caption; and against its upper edge where there is no room below.
TEST_F(DropdownTest, TheListOpensAtTheControlsEdgeClearOfItsCaption) {
  // Corner 0 is the lower-left and corner 2 the upper-right, so the result is the lower edge
  // followed by the upper edge.
  const auto edges = [](const VornEngine::Transform& transform) {
    std::array<Vector3, 4> corners;
    static_cast<const RectTransform&>(transform).GetWorldCorners(corners);
    return std::array<float, 2>{corners[0].y, corners[2].y};
  };
  auto* rect = static_cast<RectTransform*>(dropdown->Transform());
  for (const float height : {30.0f, 116.0f}) {
    SCOPED_TRACE(height);
    rect->SetSizeDelta({290, height});
    dropdown->Show();
    const auto control = edges(*dropdown->Transform());
    const auto list = edges(*dropdown->Transform()->Find("Dropdown List"));
    EXPECT_NEAR(list[1], control[0] + 2, 0.5f);
    // The Tick clears this pass's list away, so that the next lookup by name cannot meet the old
    // one.
    dropdown->Hide();
    Tick();
  }
  // Pinned to the canvas's lower edge, the list opens upwards from the control's upper edge.
  rect->SetAnchorMin({0.5f, 0});
  rect->SetAnchorMax({0.5f, 0});
  rect->SetPivot({0.5f, 0});
  // With anchors and pivot all at the lower middle, position zero puts the control's lower edge on
  // the canvas's, which leaves no room below.
  rect->SetAnchoredPosition({0, 0});
  dropdown->Show();
  const auto control = edges(*dropdown->Transform());
  const auto list = edges(*dropdown->Transform()->Find("Dropdown List"));
  // The control keeps the height 116 from the loop's last pass and stands on y 0, so the list
  // should start near y 114.
  EXPECT_NEAR(list[0], control[1] - 2, 0.5f);
}

TEST_F(DropdownTest, ChoosingARowSetsTheValueAndCloses) {
  Click(Centre(*dropdown->Transform()));
  ASSERT_TRUE(dropdown->IsExpanded());
  Tick();  // let the list fade in
  Click(Centre(*Content()->GetChild(2)));
  EXPECT_FALSE(dropdown->IsExpanded());
  EXPECT_EQ(dropdown->Value(), 2);
  EXPECT_EQ(changes, (std::vector<int>{2}));
  EXPECT_EQ(Caption(), "Option C");
  Tick();
  // Label and Arrow are the two that remain.
  EXPECT_EQ(dropdown->Transform()->ChildCount(), 2);

  // The current row again: it stays chosen and nothing is raised.
  Click(Centre(*dropdown->Transform()));
  Click(Centre(*Content()->GetChild(2)));
  EXPECT_FALSE(dropdown->IsExpanded());
  EXPECT_EQ(dropdown->Value(), 2);
  EXPECT_EQ(changes, (std::vector<int>{2}));
}

TEST_F(DropdownTest, TheListDrawsAboveLaterControlsAndAPressOutsideCloses) {
  dropdown->Show();
  // The point is taken while the list is open, because the row cannot be looked up later, when the
  // last click needs the same place.
  const Vector2 row = Centre(*Content()->GetChild(1));
  // A button made after the drop-down, over the list: without the list's own canvas it would be on top.
  Button* cover = UIFactory::CreateButton(canvas);
  int coverClicks = 0;
  cover->OnClick().AddListener(Button::ButtonClickedEvent::Listener::FromLambda([&] { ++coverClicks; }));
  // The row's centre counts from the screen's lower-left corner and the button's position from the
  // middle, so half the screen is taken off: a row at (400, 250) would give (0, -50).
  static_cast<RectTransform*>(cover->Transform())->SetAnchoredPosition(row - Vector2{kWidth / 2, kHeight / 2});
  Tick();

  VornEngine::Transform* blocker = canvas->Find("Blocker");
  ASSERT_NE(blocker, nullptr) << "the blocker sits under the root canvas";
  // The blocker has to sort below the list, or it would take the presses meant for the rows.
  EXPECT_LT(blocker->SceneObject()->GetComponent<Canvas>()->SortingOrder(),
            Content()->SceneObject()->GetComponentInParent<Canvas>()->SortingOrder());

  Click(row);
  EXPECT_EQ(dropdown->Value(), 1);
  EXPECT_EQ(coverClicks, 0);

  dropdown->Show();
  // This point near the screen's corner is clear of the list and the button, so the press can only
  // dismiss.
  Click({20, 20});
  EXPECT_FALSE(dropdown->IsExpanded());
  EXPECT_EQ(changes, (std::vector<int>{1}));
  Tick();
  EXPECT_EQ(canvas->Find("Blocker"), nullptr);
  EXPECT_EQ(dropdown->Transform()->ChildCount(), 2);
  Click(row);
  EXPECT_EQ(coverClicks, 1) << "with the list closed the button is there";
}

TEST_F(DropdownTest, RefusesToOpenWhenUnusableOrWithoutAValidTemplate) {
  dropdown->SetInteractable(false);
  dropdown->Show();
  EXPECT_FALSE(dropdown->IsExpanded());
  // Made usable again first, so that the next refusal can come only from the template.
  dropdown->SetInteractable(true);

  RectTransform* bare = NewRect("Bare template", {100, 100}, {100, 100});
  bare->SceneObject()->SetActive(false);
  dropdown->SetTemplate(bare);
  dropdown->Show();
  EXPECT_TRUE(TakeLog(LogType::Error, "is not valid"));
  EXPECT_FALSE(dropdown->IsExpanded());
  // A refused opening must not leave a half-built list behind.
  EXPECT_EQ(dropdown->Transform()->ChildCount(), 2);
}

TEST_F(DropdownTest, SwitchingTheControlOffClosesItsList) {
  dropdown->Show();
  dropdown->SceneObject()->SetActive(false);
  EXPECT_FALSE(dropdown->IsExpanded());
  Tick();
  // The blocker hangs under the canvas, so switching off the control does not hide it. The
  // drop-down has to remove it itself, or it would go on catching presses.
  EXPECT_EQ(canvas->Find("Blocker"), nullptr);
  EXPECT_EQ(dropdown->Transform()->ChildCount(), 2);
}

TEST_F(DropdownTest, ThePackageDropdownBehavesTheSameWithPackageText) {
  Vesk_Dropdown* package = UIFactory::CreatePackageDropdown(canvas);
  // Moved away from the fixture's own drop-down, so the clicks below cannot land on that one.
  static_cast<RectTransform*>(package->Transform())->SetAnchoredPosition({-250, 200});
  Tick();
  std::vector<int> seen;
  package->OnValueChanged().AddListener(
      Vesk_Dropdown::DropdownEvent::Listener::FromLambda([&](int value) { seen.push_back(value); }));
  EXPECT_EQ(package->CaptionText()->Text(), "Option A");

  Click(Centre(*package->Transform()));
  ASSERT_TRUE(package->IsExpanded());
  // The path is walked here because Content() reads the fixture's drop-down, not this one.
  VornEngine::Transform* content = package->Transform()->Find("Dropdown List")->Find("Viewport")->Find("Content");
  EXPECT_EQ(content->GetChild(1)->SceneObject()->Name(), "Item 1: Option B");
  Click(Centre(*content->GetChild(1)));
  EXPECT_EQ(seen, (std::vector<int>{1}));
  EXPECT_EQ(package->CaptionText()->Text(), "Option B");
}

}  // namespace
}  // namespace VornEngine::UI
