// The resize handles of regions: which ones work, the docked split against hand-computed shares, floating edges
// held at the minimum, and the rebuild errors.

#include <gtest/gtest.h>

#include <array>

#include "platform/engine/LogType.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/PointerEventData.h"
#include "ui_controls/Resizer.h"
#include "ui_controls/tests/DockPanelFixture.h"

namespace Arbelt::UIControls {
namespace {

using VornEngine::Vector2;
using VornEngine::Vector3;
using VornEngine::UI::PointerEventData;
using VornEngine::UI::RectTransform;

class RegionResizerTest : public Testing::DockPanelTest {
 protected:
  // Two docked regions side by side (or one above the other), minimum sizes 100.
  void MakeSplit(RegionSplitType side) {
    AddWindow(Root(), "A");
    // The sides used here, Right and Bottom, place the new region after the old one, so child 0
    // holds A and child 1 holds B. With Left or Top the two would be swapped.
    AddWindow(Root(), "B", side, 0.5f);
    first = Root().GetChild(0);
    second = Root().GetChild(1);
    // Fixed minimums make the expected shares easy to work out: the room to be shared is the
    // parent's size less 200.
    for (Region* region : {first, second}) {
      region->SetMinWidth(100);
      region->SetMinHeight(100);
    }
    Tick();
    Tick();
  }
  static Resizer* Handle(Region& region, float dx, float dy) {
    for (Resizer* resizer : region.SceneObject()->GetComponentsInChildren<Resizer>()) {
      // The search also returns the handles of nested regions, so the owner is compared too.
      // Directions are exactly -1, 0 or 1, which makes the float comparison exact. The result is
      // null if there is no such handle, and the callers do not check for that.
      if (resizer->OwnerRegion() == &region && resizer->Dx() == dx && resizer->Dy() == dy) return resizer;
    }
    return nullptr;
  }
  static Vector2 CentreOf(const VornEngine::Component& component) {
    std::array<Vector3, 4> corners;
    dynamic_cast<RectTransform*>(component.Transform())->GetWorldCorners(corners);
    // Corners 0 and 2 are opposite each other, so their mean is the centre whatever the pivot.
    return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
  }
  // Screen point of the root's children panel's lower-left corner plus the offset.
  Vector2 FromPanelCorner(Vector2 offset) const {
    std::array<Vector3, 4> corners;
    Root().ChildrenPanel()->GetWorldCorners(corners);
    return Vector2{corners[0].x, corners[0].y} + offset;
  }
  // Press, move and release are each followed by a frame, so the event system sees them one after
  // the other as a real drag.
  void DragWithMouse(Vector2 from, Vector2 to) {
    Input().MoveMouse(from);
    Input().PressMouseButton(0);
    Tick();
    Input().MoveMouse(to);
    Tick();
    Input().ReleaseMouseButton(0);
    Tick();
  }
  // One step driven directly from the handle's centre, for the arithmetic.
  void Step(Resizer& resizer, Vector2 screen) {
    // Calls the handlers without the event system, so raycasts and the drag threshold play no
    // part. OnBeginDrag has to come first, as it prepares what OnDrag works with.
    PointerEventData data(nullptr);
    data.SetPosition(CentreOf(resizer));
    resizer.OnBeginDrag(data);
    data.SetPosition(screen);
    resizer.OnDrag(data);
    resizer.OnEndDrag(data);
  }
  float ParentWidth() const { return Root().ChildrenPanel()->Rect().width; }
  float ParentHeight() const { return Root().ChildrenPanel()->Rect().height; }

  Region* first = nullptr;
  Region* second = nullptr;
};

TEST_F(RegionResizerTest, OnlyTheEdgeFacingTheSiblingWorks) {
  MakeSplit(RegionSplitType::Right);
  EXPECT_TRUE(Handle(*first, 1, 0)->IsEnabled());
  EXPECT_TRUE(Handle(*second, -1, 0)->IsEnabled());
  // The handle resizes against the neighbour it faces, so it holds that neighbour's layout
  // element.
  EXPECT_EQ(Handle(*first, 1, 0)->SiblingLayout(), second->LayoutElement());
  for (auto [dx, dy] : {std::pair{-1.0f, 0.0f}, std::pair{0.0f, 1.0f}, std::pair{0.0f, -1.0f}, std::pair{1.0f, 1.0f},
                        std::pair{1.0f, -1.0f}}) {
    EXPECT_FALSE(Handle(*first, dx, dy)->IsEnabled()) << dx << ", " << dy << ": corners never work when docked";
  }
  // Sixteen is two regions with eight handles each, four edges and four corners.
  EXPECT_TRUE(Root().SceneObject()->GetComponentsInChildren<Resizer>().size() == 16u)
      << "the root region's own handles are gone";
}

TEST_F(RegionResizerTest, DraggingTheSplitGivesTheHandComputedShares) {
  MakeSplit(RegionSplitType::Right);
  // Room is the width left once both regions have their minimum of 100. The flexible shares divide
  // this rest, not the whole width.
  const float room = ParentWidth() - 200.0f;
  // The pointer ends 400 from the panel's left edge. The first region needs 400 - 100 = 300 beyond
  // its minimum, so its share is 300 / room and the second gets the remainder.
  DragWithMouse(CentreOf(*Handle(*first, 1, 0)), FromPanelCorner({400, 100}));
  EXPECT_FLOAT_EQ(first->LayoutElement()->FlexibleWidth(), 300.0f / room);
  EXPECT_FLOAT_EQ(second->LayoutElement()->FlexibleWidth(), 1.0f - 300.0f / room);

  // From the second region's left edge the sibling is measured: the same split.
  Step(*Handle(*second, -1, 0), FromPanelCorner({500, 100}));
  // The pointer is at 500, so the first region gets 500 - 100 = 400 of the room, although the
  // handle belongs to the second one.
  EXPECT_FLOAT_EQ(first->LayoutElement()->FlexibleWidth(), 400.0f / room);
  EXPECT_FLOAT_EQ(second->LayoutElement()->FlexibleWidth(), 1.0f - 400.0f / room);

  Step(*Handle(*first, 1, 0), FromPanelCorner({20, 100}));  // left of the minimum
  // A pointer at 20 asks for less than the minimum of 100. The share is then held at a tiny
  // positive value instead of going to zero or below, and the sibling takes all the room.
  EXPECT_EQ(first->LayoutElement()->FlexibleWidth(), 1e-8f);
  EXPECT_EQ(second->LayoutElement()->FlexibleWidth(), 1.0f);
}

TEST_F(RegionResizerTest, VerticalSplitsMeasureFromTheBottom) {
  MakeSplit(RegionSplitType::Bottom);
  const float room = ParentHeight() - 200.0f;
  // The upper region's bottom edge points down: the lower sibling is measured from the bottom.
  Step(*Handle(*first, 0, -1), FromPanelCorner({50, 250}));
  // The pointer is 250 above the panel's bottom, so the lower region gets 250 - 100 = 150 of the
  // room.
  EXPECT_FLOAT_EQ(second->LayoutElement()->FlexibleHeight(), 150.0f / room);
  EXPECT_FLOAT_EQ(first->LayoutElement()->FlexibleHeight(), 1.0f - 150.0f / room);
  Step(*Handle(*second, 0, 1), FromPanelCorner({50, 350}));
  // Dragging the lower region's top edge uses the same measure: 350 - 100 = 250.
  EXPECT_FLOAT_EQ(second->LayoutElement()->FlexibleHeight(), 250.0f / room);
  // Regions stacked on top of each other have no neighbour to the right, so that edge is off.
  EXPECT_FALSE(Handle(*first, 1, 0)->IsEnabled());
}

TEST_F(RegionResizerTest, FloatingRegionsStopAtTheirMinimumPlusTheHandle) {
  RectTransform* content = NewContent("F");
  Root().Add(nullptr, "F", content, true);
  Region* floating = Region::FindRegion(content);
  Tick();
  Tick();
  Resizer* left = Handle(*floating, -1, 0);
  ASSERT_TRUE(left->IsFree());
  ASSERT_TRUE(Handle(*floating, 1, 1)->IsEnabled()) << "every handle of a floating region works";
  RectTransform* rect = floating->GetDragRegion();
  // Stored before the drag, since the right edge must come out exactly the same and not merely
  // close.
  const float right = rect->OffsetMax().x;
  // Following the pointer would leave almost no width. The edge stops where the region still has
  // its minimum width plus the thickness of a handle.
  Step(*left, CentreOf(*Handle(*floating, 1, 0)));  // the left edge dragged over the right one
  EXPECT_FLOAT_EQ(rect->OffsetMax().x - rect->OffsetMin().x,
                  floating->LayoutElement()->MinWidth() + DockTemplates::kResizerThickness);
  EXPECT_EQ(rect->OffsetMax().x, right) << "the other edge stays";
}

TEST_F(RegionResizerTest, RebuildingWithoutCollectedGroupsIsLogged) {
  MakeSplit(RegionSplitType::Right);
  Resizer* handle = Handle(*first, 1, 0);
  PointerEventData data(nullptr);
  data.SetPosition(FromPanelCorner({300, 100}));
  // With the immediate rebuild off, OnBeginDrag collects no layout groups. Switching it on during
  // the drag makes OnDrag look for them, and it must log the gap instead of failing on null.
  handle->SetForceRebuildLayoutImmediate(false);
  handle->OnBeginDrag(data);
  handle->SetForceRebuildLayoutImmediate(true);
  handle->OnDrag(data);
  ExpectLog(VornEngine::LogType::Error, "m_layoutGroups is null DockPanel");
  handle->OnEndDrag(data);

  handle->OnBeginDrag(data);
  // This time the groups were collected, and then one of them goes away. DestroyImmediate is
  // needed because a plain Destroy takes effect after the frame, and the group would still be
  // there in OnDrag. The message gives its index in the collected list.
  VornEngine::Object::DestroyImmediate(Root().ChildrenPanel()->SceneObject()->GetComponent<VornEngine::UI::LayoutGroup>());
  handle->OnDrag(data);
  ExpectLog(VornEngine::LogType::Error, "layoutGroup 0 is null DockPanel");
  handle->OnEndDrag(data);
}

}  // namespace
}  // namespace Arbelt::UIControls
