// Scrolling an overflowing tab strip with its repeat buttons.

#include <gtest/gtest.h>

#include "platform/ui/PointerEventData.h"
#include "ui_controls/RepeatButton.h"
#include "ui_controls/tests/DockPanelFixture.h"

namespace Arbelt::UIControls {
namespace {

using VornEngine::UI::PointerEventData;
using VornEngine::UI::RectTransform;

// Fills the fixture's root region with tabs and checks when the strip's Left and Right buttons
// show and how far a held button moves the strip. AddTabs comes first in each test, because Strip
// is found as the parent of the first tab and the buttons are looked up by name beside that strip.
// Movement is read from the strip's anchored x after ticks.
class TabPanelScrollerTest : public Testing::DockPanelTest {
 protected:
  void AddTabs(int count) {
    for (int i = 0; i < count; ++i) AddWindow(Root(), "W" + std::to_string(i));
    Tick();
    Tick();
    Tick();
  }
  RectTransform* Strip() const { return dynamic_cast<RectTransform*>(Root().TabAt(0)->Transform()->Parent()); }
  RepeatButton* Button(const char* name) const {
    return Strip()->Parent()->Find(name)->SceneObject()->GetComponent<RepeatButton>();
  }
  bool Shown(const char* name) const { return Button(name)->SceneObject()->ActiveSelf(); }
};

TEST_F(TabPanelScrollerTest, AStripThatFitsShowsNoButtons) {
  AddTabs(3);
  EXPECT_FALSE(Shown("Left"));
  EXPECT_FALSE(Shown("Right"));
}

TEST_F(TabPanelScrollerTest, HoldingTheRightButtonMovesTheStripAtTheSensitivity) {
  AddTabs(30);  // 30 tabs of at least 60 units: wider than the header
  Root().ScrollTabHeaderToLeft();
  EXPECT_FALSE(Shown("Left"));
  ASSERT_TRUE(Shown("Right"));
  const float before = Strip()->AnchoredPosition().x;
  // The handler is called directly and no pointer-up follows, so the button stays held through the
  // later ticks until it hides.
  PointerEventData press(nullptr);
  Button("Right")->OnPointerDown(press);
  Tick(0.1f);
  EXPECT_FLOAT_EQ(Strip()->AnchoredPosition().x, before - 50.0f) << "0.1 s at 500 units a second";
  EXPECT_TRUE(Shown("Left"));
  // Thirty ticks of 0.1 s allow 1500 units of travel at 500 a second, enough to reach the strip's
  // end.
  Tick(30, 0.1f);
  EXPECT_FALSE(Shown("Right")) << "the right edge reached the viewport's";
  EXPECT_FALSE(Button("Right")->IsPressed()) << "hiding a pressed button releases it";
}

TEST_F(TabPanelScrollerTest, AScrolledStripSnapsBackOnceItFitsAndDragsHideTheButtons) {
  AddTabs(30);
  Root().ScrollTabHeaderToRight();
  ASSERT_TRUE(Shown("Left"));
  // Both drag events belong to the class, not to one region, and are raised by hand here; no tab
  // is really dragged.
  Region::TabBeginDrag.Raise(&Root());
  EXPECT_FALSE(Shown("Left"));
  Region::TabEndDrag.Raise(&Root());
  Tick();
  EXPECT_TRUE(Shown("Left")) << "the drag's end brings them back";

  while (Root().TabCount() > 3) Root().RemoveAt(Root().TabCount() - 1);
  // Three tabs are left, the number that fits in the first test, and this tick puts the scrolled
  // strip back.
  Tick();
  EXPECT_FLOAT_EQ(Strip()->AnchoredPosition().x, 0.0f) << "the strip's left edge is on the viewport's again";
  EXPECT_FALSE(Shown("Left"));
  EXPECT_FALSE(Shown("Right"));
}

}  // namespace
}  // namespace Arbelt::UIControls
