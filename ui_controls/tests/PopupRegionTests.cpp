// Popup and drop-down regions: closing on an outside press, not by unselection under a dialog, and drop-downs
// opening above an anchor with no room below.

#include <gtest/gtest.h>

#include <array>

#include "ui_controls/RegionPopupBehaviour.h"
#include "ui_controls/tests/DockPanelFixture.h"

namespace Arbelt::UIControls {
namespace {

using VornEngine::Ref;
using VornEngine::Vector3;
using VornEngine::UI::RectTransform;

class PopupRegionTest : public Testing::DockPanelTest {
 protected:
  void SetUp() override {
    DockPanelTest::SetUp();
    // The root gets a docked window first, so it is not empty and there is another region that can
    // take the selection from a popup.
    AddWindow(Root(), "Docked");
  }
  Region* OpenPopup(const char* name) {
    Region* popup = panel->AddPopupRegion(Root().CreateTab(nullptr, name), NewContent(name),
                                          VornEngine::Rect{100, -100, 200, 150});
    // Two frames pass before the popup is returned, so the tests start with one that has been
    // through its first updates.
    Tick();
    Tick();
    return popup;
  }
  // The corners run from lower left over upper left and upper right to lower right. The tests
  // below rely on 0 being the bottom left and 1 the top left.
  static std::array<Vector3, 4> Corners(const RectTransform& rect) {
    std::array<Vector3, 4> c;
    rect.GetWorldCorners(c);
    return c;
  }
};

TEST_F(PopupRegionTest, APressOutsideClosesThePopupAndItsBackground) {
  // Ref turns false once its object is destroyed, which is what the end of the test checks. A raw
  // pointer would be left dangling.
  Ref<Region> popup = OpenPopup("Popup");
  EXPECT_FALSE(popup->IsHeaderVisible());
  Ref<RegionPopupBackground> background = popup->SceneObject()->GetComponent<RegionPopupBehaviour>()->Background();
  ASSERT_TRUE(background);
  EXPECT_EQ(background->Transform()->GetSiblingIndex() + 1, popup->Transform()->GetSiblingIndex())
      << "just behind the region";
  // The point lies far to the right of the popup, which is 200 wide.
  Input().MoveMouse({1200, 50});
  Input().PressMouseButton(0);
  Tick();
  Input().ReleaseMouseButton(0);
  Tick();
  EXPECT_FALSE(popup);
  EXPECT_FALSE(background);
}

TEST_F(PopupRegionTest, UnselectionClosesThePopupOnlyWhileNoDialogIsOpen) {
  Ref<Region> popup = OpenPopup("Popup");
  popup->SetIsSelected(true);
  panel->AddModalRegion(nullptr, NewContent("Dialog"), 0.3f);
  // A panel has one selected region, so selecting the root takes the selection from the popup.
  Root().SetIsSelected(true);  // the popup is unselected under the dialog
  Tick();
  EXPECT_TRUE(popup);

  Ref<Region> second = OpenPopup("Second");
  VornEngine::Object::Destroy(panel->Modal()->GetChild(0)->SceneObject());
  Tick();
  Tick();
  // The second half depends on the dialog layer having closed after its region was destroyed. The
  // assertion stops the test here if that did not happen.
  ASSERT_FALSE(panel->Modal()->SceneObject()->ActiveSelf());
  second->SetIsSelected(true);
  Root().SetIsSelected(true);
  Tick();
  EXPECT_FALSE(second);
}

TEST_F(PopupRegionTest, ADropDownWithoutRoomBelowItsAnchorOpensAbove) {
  auto* anchor = VornEngine::SceneObject::Create("Anchor")->AddComponent<RectTransform>();
  anchor->SetParent(canvas, false);
  anchor->SetSizeDelta({120, 20});
  anchor->SetAnchoredPosition({0, -320});  // near the bottom of the 720-high canvas
  // The anchor's centre is 360 - 320 = 40 above the canvas bottom and its lower edge 30. A list 30
  // high just fits below, while the one 300 high further down does not.
  Region* below = panel->AddDropdownRegion(Root().CreateTab(nullptr, "Room"), NewContent("Room"), anchor, {200, 30},
                                           false);
  // The top left corner of the list meets the bottom left corner of the anchor.
  EXPECT_NEAR(Corners(*below->GetDragRegion())[1].y, Corners(*anchor)[0].y, 0.01f) << "fits below";

  RectTransform* content = NewContent("List");
  Region* above = panel->AddDropdownRegion(Root().CreateTab(nullptr, "List"), content, anchor, {200, 300}, false);
  const auto region = Corners(*above->GetDragRegion());
  const auto edge = Corners(*anchor);
  // Opened upwards, the list stands on the anchor: its bottom left corner meets the anchor's top
  // left one, so the left edges stay aligned.
  EXPECT_NEAR(region[0].y, edge[1].y, 0.01f) << "its bottom on the anchor's top";
  EXPECT_NEAR(region[0].x, edge[1].x, 0.01f);
}

}  // namespace
}  // namespace Arbelt::UIControls
