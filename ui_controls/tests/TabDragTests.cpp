// Dragging tabs between regions: the drop zones, drops into a strip, onto an edge and out to float, the emptied
// region removed, no docked drags under a modal region, and a gesture whose content goes mid-drag.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "platform/ui/Shadow.h"
#include "ui_controls/TabDropZone.h"
#include "ui_controls/tests/DockPanelFixture.h"

namespace Arbelt::UIControls {
namespace {

using VornEngine::Vector2;
using VornEngine::Vector3;
using VornEngine::UI::RectTransform;

// Points are measured from the top-left corner with y growing downwards, so y = 60 of 600 lies
// near the top and y = 540 near the bottom.
TEST(TabDropZoneTest, ZonesFollowTheCentreAndTheDiagonals) {
  const Vector2 size{300, 600};
  struct Case {
    Vector2 point;
    TabDropZone zone;
  };
  // For 300 by 600 the centre spans x 100 to 200 and y 200 to 400, both ends included. Outside it
  // the diagonals decide: a is 300 / 600 = 0.5, so (30, 60) lies exactly on one, since 0.5 * 60 =
  // 30, and the tie between Left and Top goes to Top, as it does at (0, 0).
  const Case cases[] = {
      {{100, 200}, {true, RegionSplitType::None}},   // (w/3, h/3): the centre's bounds are inside
      {{200, 400}, {true, RegionSplitType::None}},   // (2w/3, 2h/3)
      {{150, 60}, {false, RegionSplitType::Top}},    // (w/2, h/10)
      {{150, 540}, {false, RegionSplitType::Bottom}},
      {{30, 300}, {false, RegionSplitType::Left}},
      {{270, 300}, {false, RegionSplitType::Right}},
      {{30, 60}, {false, RegionSplitType::Top}},     // on a diagonal (x = a * y)
      {{0, 0}, {false, RegionSplitType::Top}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TabDropZone::At(c.point, size), c.zone) << c.point.x << ", " << c.point.y;
  }
  // A content without area used to give non-finite zones: it is a tab drop.
  EXPECT_EQ(TabDropZone::At({0, 0}, {0, 600}), TabDropZone{});
  // No height gives the same default zone as no width. The table in the next test sizes the
  // preview of that zone at 0 by 0.
  EXPECT_EQ(TabDropZone::At({5, 5}, {300, 0}), TabDropZone{});
}

// Corners use y growing upwards, unlike the points given to At. The Bottom preview therefore
// starts at -400, two thirds of 600 below the top, while the Right one starts at 200, two thirds
// of 300 across. Edge previews take a third of one dimension and the whole of the other; the
// centre takes a third of both.
TEST(TabDropZoneTest, PreviewsCoverTheirZoneFromItsTopLeftCorner) {
  const Vector2 size{300, 600};
  struct Case {
    TabDropZone zone;
    Vector2 previewSize;
    Vector2 corner;
  };
  const Case cases[] = {
      {{true, RegionSplitType::None}, {100, 200}, {0, 0}},
      {{false, RegionSplitType::Left}, {100, 600}, {0, 0}},
      {{false, RegionSplitType::Right}, {100, 600}, {200, 0}},
      {{false, RegionSplitType::Top}, {300, 200}, {0, 0}},
      {{false, RegionSplitType::Bottom}, {300, 200}, {0, -400}},
      {{}, {0, 0}, {0, 0}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.zone.PreviewSize(size), c.previewSize) << static_cast<int>(c.zone.splitType) << c.zone.isFree;
    EXPECT_EQ(c.zone.PreviewCorner(size), c.corner) << static_cast<int>(c.zone.splitType) << c.zone.isFree;
  }
}

// Drives real pointer input through the panel. Input changes take effect at a Tick, so the helpers
// tick after each press, move and release; a test that skipped one would merge two steps of the
// gesture.
class TabDragTest : public Testing::DockPanelTest {
 protected:
  void SetUp() override {
    DockPanelTest::SetUp();
    // A alone on the left and B with C as tabs of one region on the right. Dragging A therefore
    // empties its region, while dragging B or C leaves one tab behind.
    Root().Build(LayoutInfo::Horizontal(Leaf("A"), LayoutInfo::Group({Leaf("B"), Leaf("C")}), 0.5f));
    Tick();
    Tick();
    // Fetched only after the build and two ticks, so that the regions have been laid out before a
    // test measures them.
    left = Root().GetChild(0);
    right = Root().GetChild(1);
  }
  // Corners 0 and 2 are diagonally opposite, so their average is the centre.
  static Vector2 Centre(const RectTransform& rect) {
    std::array<Vector3, 4> c;
    rect.GetWorldCorners(c);
    return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
  }
  // A point of a region's content at fractions of its size from the top-left corner.
  static Vector2 InContent(Region& region, float fx, float fy) {
    // Corner 1 is the top left, and fy is subtracted because world y grows upwards. With the top
    // at 600 and the bottom at 0, fy = 0.95 gives 600 - 570 = 30, close to the bottom edge.
    std::array<Vector3, 4> c;
    region.ContentPanel()->GetWorldCorners(c);
    return {c[1].x + (c[2].x - c[1].x) * fx, c[1].y - (c[1].y - c[0].y) * fy};
  }
  // Runs a whole gesture. The target is passed by value and so was measured before the drag; it
  // does not follow headers or regions that move meanwhile. Use Grab, MoveTo and Release where a
  // test has to look at the state between steps.
  void DragTab(Tab& tab, Vector2 to) {
    const Vector2 from = Centre(*dynamic_cast<RectTransform*>(tab.Transform()));
    Input().MoveMouse(from);
    Input().PressMouseButton(0);
    Tick();
    // The stop halfway gives the drag a step to begin in before the pointer reaches its target.
    Input().MoveMouse((from + to) * 0.5f);
    Tick();
    Input().MoveMouse(to);
    Tick();
    Input().ReleaseMouseButton(0);
    Tick();
    Tick();
  }

  // Presses the tab and moves past the drag threshold; the gesture runs until Release.
  void Grab(Tab& tab) {
    const Vector2 from = Centre(*dynamic_cast<RectTransform*>(tab.Transform()));
    Input().MoveMouse(from);
    Input().PressMouseButton(0);
    Tick();
    // World y grows upwards, so this moves the pointer 30 units below the header's centre.
    Input().MoveMouse(from + Vector2{0, -30});
    Tick();
  }
  void MoveTo(Vector2 to) {
    Input().MoveMouse(to);
    Tick();
  }
  // The first tick handles the release, the second lets objects destroyed by it disappear and the
  // layout follow.
  void Release() {
    Input().ReleaseMouseButton(0);
    Tick();
    Tick();
  }
  static std::array<Vector3, 4> Corners(const VornEngine::Transform* rect) {
    std::array<Vector3, 4> c;
    // The cast result is used without a check, so the transform passed in must be a RectTransform.
    dynamic_cast<const RectTransform*>(rect)->GetWorldCorners(c);
    return c;
  }
  // A point on a strip, just above its bottom edge, under the header at an index.
  static Vector2 OverHeader(Region& region, int index) {
    // Reads the header's present place. Headers change order while a tab is dragged, so the point
    // has to be computed again for each move.
    const auto strip = Corners(region.TabAt(index)->Transform()->Parent());
    return {Centre(*dynamic_cast<RectTransform*>(region.TabAt(index)->Transform())).x, strip[0].y + 2};
  }
  // Needs a running drag, because Preview is null outside one.
  static VornEngine::Transform* PreviewContent(Tab& tab) { return tab.Preview()->Transform()->Find("Content"); }

  // Set for the layout built in SetUp. A drop that empties a region removes it and promotes its
  // neighbour, after which these pointers must not be used; tests then go through Root or look the
  // region up from its content.
  Region* left = nullptr;
  Region* right = nullptr;
};

TEST_F(TabDragTest, TheCopyRidesAlongAStripAndItsRectangleShowsEachZone) {
  Tab& tab = *left->TabAt(0);
  // Taken before the grab, as the reference for the copy's width once it is back on a strip.
  const Vector2 header = tab.RectSize();
  Grab(tab);
  ASSERT_NE(tab.Preview(), nullptr);
  const auto content = Corners(right->ContentPanel());  // bottom-left, top-left, top-right, bottom-right
  const float w = content[2].x - content[1].x;
  const float h = content[1].y - content[0].y;
  const struct {
    const char* zone;
    Vector2 at;  // fractions of the content from its top-left corner
    Vector2 topLeft;
    Vector2 size;
    // The copy's header is as wide as the original unless the zone is narrower: a header of 160
    // over a zone of 120 is cut to 120.
    float headerWidth;
  } edges[] = {
      {"right", {0.95f, 0.5f}, {content[1].x + 2 * w / 3, content[1].y}, {w / 3, h}, std::min(w / 3, header.x)},
      {"bottom", {0.5f, 0.95f}, {content[1].x, content[1].y - 2 * h / 3}, {w, h / 3}, std::min(w, header.x)},
      {"left", {0.05f, 0.5f}, {content[1].x, content[1].y}, {w / 3, h}, std::min(w / 3, header.x)},
  };
  for (const auto& edge : edges) {
    MoveTo(InContent(*right, edge.at.x, edge.at.y));
    ASSERT_TRUE(tab.IsPreviewContentActive()) << edge.zone;
    // Read again for each edge, since copy and rectangle both move and change size with the zone.
    const auto copy = Corners(tab.Preview()->Transform());
    const auto rect = Corners(PreviewContent(tab));
    EXPECT_NEAR(copy[1].x, edge.topLeft.x, 0.01f) << edge.zone;
    EXPECT_NEAR(copy[1].y, edge.topLeft.y, 0.01f) << edge.zone;
    EXPECT_NEAR(copy[2].x - copy[1].x, edge.headerWidth, 0.01f) << edge.zone;
    EXPECT_NEAR(rect[1].x, edge.topLeft.x, 0.01f) << edge.zone << ": the rectangle hangs from the header";
    EXPECT_NEAR(rect[1].y, edge.topLeft.y, 0.01f) << edge.zone;
    EXPECT_NEAR(rect[2].x - rect[1].x, edge.size.x, 0.01f) << edge.zone;
    EXPECT_NEAR(rect[1].y - rect[0].y, edge.size.y, 0.01f) << edge.zone;
  }

  const Vector2 middle = InContent(*right, 0.5f, 0.5f);
  // Both points lie in the centre zone. The second move changes no zone, so it fails if the
  // preview is placed only on entering one.
  for (const Vector2 at : {middle, middle + Vector2{10, 5}}) {
    MoveTo(at);
    const auto rect = Corners(PreviewContent(tab));
    EXPECT_TRUE(tab.IsPreviewContentActive());
    EXPECT_NEAR(rect[2].x - rect[1].x, w / 3, 0.01f);
    EXPECT_NEAR(rect[1].y - rect[0].y, h / 3, 0.01f);
    EXPECT_NEAR(tab.Preview()->Transform()->Position().x, at.x, 0.01f) << "follows the pointer in the same zone";
    EXPECT_NEAR(tab.Preview()->Transform()->Position().y, at.y, 0.01f);
  }

  const auto strip = Corners(right->TabAt(1)->Transform()->Parent());
  // Two units above the strip's bottom edge instead of at its centre, so the later check that the
  // copy is level with the strip cannot pass merely because the copy sits at the pointer.
  const Vector2 onStrip{Centre(*dynamic_cast<RectTransform*>(right->TabAt(1)->Transform())).x, strip[0].y + 2};
  MoveTo(onStrip);
  const auto copy = Corners(tab.Preview()->Transform());
  const auto rect = Corners(PreviewContent(tab));
  EXPECT_FALSE(tab.IsPreviewContentActive());
  EXPECT_NEAR((copy[1].x + copy[2].x) / 2, onStrip.x, 0.01f) << "under the pointer along the strip";
  EXPECT_NEAR(copy[1].y, strip[1].y, 0.01f) << "level with the strip";
  EXPECT_NEAR(copy[2].x - copy[1].x, header.x, 0.01f) << "the header's own width again";
  EXPECT_NEAR(rect[2].x - rect[1].x, header.x, 0.01f) << "the rectangle shrunk to the header";
  EXPECT_NEAR(rect[1].y - rect[0].y, header.y, 0.01f);
  Release();
  EXPECT_EQ(Root().TabCount(), 3) << "dropped into the strip; the emptied region went";
}

// Each strip's headers in order, and whether each content panel still pairs its children with them.
static std::string Headers(Region& region) {
  // Tab titles in these tests are single letters, so a letter's position in the result is also its
  // tab index, and tests use find on it for that purpose.
  std::string text;
  for (int i = 0; i < region.TabCount(); ++i) text += region.TabAt(i)->Text();
  return text;
}
static bool ContentsMatchTabs(Region& region) {
  // The counts are compared first; otherwise a content left over beyond the last tab would go
  // unnoticed, and a missing one would be asked for by index.
  if (region.ContentPanel()->ChildCount() != region.TabCount()) return false;
  for (int i = 0; i < region.TabCount(); ++i) {
    if (Region::FindTab(region.ContentPanel()->GetChild(i)) != region.TabAt(i)) return false;
  }
  return true;
}

TEST_F(TabDragTest, TheDraggedTabWaitsInTheStripUnderThePointerAtEachStep) {
  Tab& tab = *left->TabAt(0);
  VornEngine::Transform* a = left->ContentPanel()->GetChild(0);
  VornEngine::Transform* leftStrip = tab.Transform()->Parent();
  VornEngine::Transform* rightStrip = right->TabAt(0)->Transform()->Parent();
  // Looks the letter up at each call because the order changes between moves: C is at index 1 in
  // BC but at index 2 in BAC. The letter must be present in the strip.
  const auto over = [&](const char* header) { return OverHeader(*right, Headers(*right).find(header)); };
  Grab(tab);
  MoveTo(over("C"));
  EXPECT_EQ(tab.Transform()->Parent(), rightStrip) << "moved into the strip under the pointer";
  EXPECT_EQ(Headers(*right), "BAC") << "in the place of the header it entered";
  // The region counts no tabs now but stays until the drop; the move back over its content further
  // down depends on that.
  EXPECT_EQ(left->TabCount(), 0);
  MoveTo(over("B"));
  EXPECT_EQ(Headers(*right), "ABC");
  // This point is in the right region's content, near its edge, so the pointer has left the strip
  // while the region under it is unchanged.
  MoveTo(InContent(*right, 0.95f, 0.5f));
  EXPECT_EQ(Headers(*right), "BCA") << "to the end of its strip once the pointer left it";
  MoveTo(InContent(*left, 0.05f, 0.5f));
  EXPECT_EQ(tab.Transform()->Parent(), leftStrip) << "back over its own region";
  EXPECT_EQ(Headers(*right), "BC");
  // Goes through BAC again and then ABC, so the order at the release comes from the last header
  // entered.
  MoveTo(over("C"));
  MoveTo(over("B"));
  Release();
  // Root is asked because the emptied left region went with the drop and the remaining one took
  // its place.
  EXPECT_EQ(Headers(Root()), "ABC") << "dropped where it waited";
  EXPECT_TRUE(ContentsMatchTabs(Root()));
  EXPECT_EQ(Region::FindTab(a), &tab);
}

TEST_F(TabDragTest, ReorderingWithinItsOwnStripCarriesTheContents) {
  Tab& b = *right->TabAt(0);
  Grab(b);
  // Index 1 is C, so B takes its place and C moves to the front.
  MoveTo(OverHeader(*right, 1));
  EXPECT_EQ(Headers(*right), "CB");
  Release();
  EXPECT_EQ(Headers(*right), "CB");
  EXPECT_TRUE(ContentsMatchTabs(*right));
  EXPECT_TRUE(b.IsOn()) << "the dropped window is shown";
}

TEST_F(TabDragTest, AGestureEndedWhileTheTabWaitsElsewhereSendsItHome) {
  Tab& tab = *left->TabAt(0);
  VornEngine::Transform* a = left->ContentPanel()->GetChild(0);
  Grab(tab);
  MoveTo(Centre(*dynamic_cast<RectTransform*>(right->TabAt(1)->Transform())));
  // B, C and the waiting header of A. Without this the region could close before the tab had moved
  // there, and the test would show nothing.
  ASSERT_EQ(right->TabCount(), 3);
  // The region the header waits in closes: its windows go, the dragged one is not among them.
  right->Destroy();
  Tick();
  MoveTo(InContent(Root(), 0.5f, 0.5f));
  Release();
  // Found through the content, since closing a region can change the tree and left may no longer
  // be the one that holds it.
  Region* home = Region::FindRegion(a);
  ASSERT_NE(home, nullptr);
  EXPECT_EQ(Headers(*home), "A");
  EXPECT_TRUE(ContentsMatchTabs(*home));
}

TEST_F(TabDragTest, WindowsAddedOrClosedMidDragKeepEachStripPairedWithItsContents) {
  Tab& tab = *left->TabAt(0);
  VornEngine::Transform* a = left->ContentPanel()->GetChild(0);
  Grab(tab);
  MoveTo(OverHeader(*right, 0));
  ASSERT_EQ(Headers(*right), "ABC");
  // Adding a window while A's header waits here: the strip goes from ABC to BCD, with A back in
  // its own region.
  right->Add(nullptr, "D", NewContent("D"));
  EXPECT_TRUE(ContentsMatchTabs(*right)) << "the waiting header went home first";
  // In BCD the letter C is at index 1, so that tab closes and BD remains.
  right->TabAt(Headers(*right).find("C"))->Close();
  Tick();
  EXPECT_TRUE(ContentsMatchTabs(*right));
  EXPECT_EQ(Headers(*right), "BD");
  EXPECT_TRUE(a->SceneObject()->ActiveSelf()) << "the dragged window was left alone";
  // A enters at B's place again, which gives ABD on release.
  MoveTo(OverHeader(*right, 0));
  Release();
  EXPECT_EQ(Headers(Root()), "ABD");
  EXPECT_TRUE(ContentsMatchTabs(Root()));
}

TEST_F(TabDragTest, TheDraggedTabKnowsItsRegion) {
  EXPECT_EQ(left->TabAt(0)->ParentRegion(), left);
  EXPECT_EQ(right->TabAt(1)->ParentRegion(), right);
  // The prefab belongs to no region, so the lookup has to end in null.
  EXPECT_EQ(panel->TabPrefab()->ParentRegion(), nullptr);
  int begins = 0;
  // The expectation inside the callback is checked only if the event is raised, so the count below
  // is what proves that it was, and just once.
  panel->TabBeginDrag.Subscribe([&](Region* region) {
    ++begins;
    EXPECT_EQ(region, right);
  });
  Grab(*right->TabAt(1));
  Release();
  EXPECT_EQ(begins, 1);
}

TEST_F(TabDragTest, DroppingOnAStripMovesTheTabAndTheEmptiedRegionGoes) {
  // The content's transform is kept because it outlives the move between regions and identifies
  // the window afterwards.
  VornEngine::Transform* a = left->ContentPanel()->GetChild(0);
  int ends = 0;
  panel->TabEndDrag.Subscribe([&](Region*) { ++ends; });
  // Measured at the header's centre before the drag starts, while the strip still reads BC.
  DragTab(*left->TabAt(0), Centre(*dynamic_cast<RectTransform*>(right->TabAt(1)->Transform())));
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(Root().HasChildren()) << "the emptied region went and the other was promoted";
  EXPECT_EQ(Root().TabCount(), 3);
  EXPECT_EQ(Region::FindRegion(a), &Root());
  EXPECT_FALSE(Root().FrameImage()->RaycastTarget()) << "frame images take rays only while dragging";
}

TEST_F(TabDragTest, DroppingOnAnEdgeSplitsTheTargetOnThatSide) {
  VornEngine::Transform* a = left->ContentPanel()->GetChild(0);
  DragTab(*left->TabAt(0), InContent(*right, 0.95f, 0.5f));
  Region* target = Region::FindRegion(a);
  ASSERT_NE(target, nullptr);
  // The search starts at the parent's object, so it cannot return target itself.
  Region* parent = target->Transform()->Parent()->SceneObject()->GetComponentInParent<Region>();
  ASSERT_NE(parent, nullptr);
  // The new region is the second child and the old one, with B and C, the first. A drop on the
  // left edge would be expected to reverse the two.
  EXPECT_EQ(target->Transform()->GetSiblingIndex(), 1) << "on the right";
  EXPECT_EQ(target->LayoutElement()->FlexibleWidth(), 0.3f);
  EXPECT_EQ(parent->GetChild(0)->TabCount(), 2) << "B and C kept together";
}

TEST_F(TabDragTest, DroppingInTheMiddleFloatsTheWindowAndTheOnlyTabCannotSplitItsRegion) {
  VornEngine::Transform* b = right->ContentPanel()->GetChild(0);
  // The right region keeps C, so it stays, and left is unaffected for the second half of the test.
  DragTab(*right->TabAt(0), InContent(*left, 0.5f, 0.5f));
  Region* floating = Region::FindRegion(b);
  EXPECT_TRUE(floating->IsFreeOrModal());
  EXPECT_EQ(floating->Transform()->Parent(), panel->Free());
  EXPECT_TRUE(floating->FrameImage()->SceneObject()->GetComponent<VornEngine::UI::Shadow>()->Enabled())
      << "decorated as floating";
  EXPECT_FALSE(left->FrameImage()->SceneObject()->GetComponent<VornEngine::UI::Shadow>()->Enabled());

  VornEngine::Transform* a = left->ContentPanel()->GetChild(0);
  // A is the only tab of its region, so splitting that region would leave one half empty. The
  // point is in the Left zone, yet the window floats.
  DragTab(*left->TabAt(0), InContent(*left, 0.05f, 0.5f));
  EXPECT_TRUE(Region::FindRegion(a)->IsFreeOrModal()) << "its own edge: floated instead";
}

TEST_F(TabDragTest, NoDockedDragsWhileAModalRegionIsOpen) {
  panel->AddModalRegion(nullptr, NewContent("Modal"), 0.2f);
  VornEngine::Transform* a = left->ContentPanel()->GetChild(0);
  // The same drop splits the right region in the edge test above; here the open modal region is
  // the only difference, and A stays where it was.
  DragTab(*left->TabAt(0), InContent(*right, 0.95f, 0.5f));
  EXPECT_EQ(Region::FindRegion(a), left);
}

TEST_F(TabDragTest, ADraggedTabShowsACopyInThePreviewLayerThatFollowsThePointer) {
  Tab* tab = left->TabAt(0);
  const Vector2 from = Centre(*dynamic_cast<RectTransform*>(tab->Transform()));
  // The gesture is spelled out because the copy has to be inspected before the release and again
  // after each of the two ticks that follow.
  Input().MoveMouse(from);
  Input().PressMouseButton(0);
  Tick();
  const Vector2 to = from + Vector2{200, -100};
  Input().MoveMouse(to);
  Tick();
  Tab* preview = tab->Preview();
  ASSERT_NE(preview, nullptr);
  EXPECT_EQ(preview->Transform()->Parent(), panel->Preview());
  EXPECT_EQ(preview->Text(), "A");
  EXPECT_TRUE(preview->IsOn());
  // The copy is switched on as well, so if it had joined the strip's group it could have switched
  // the original off.
  EXPECT_TRUE(tab->IsOn()) << "the copy left the strip's group alone";
  EXPECT_NEAR(preview->Transform()->Position().x, to.x, 0.01f);
  Input().ReleaseMouseButton(0);
  Tick();
  // The tab drops its pointer in the tick that handles the release, while the copy's object is
  // checked for only after another tick, as destruction is deferred.
  EXPECT_EQ(tab->Preview(), nullptr);
  Tick();
  EXPECT_EQ(panel->Preview()->ChildCount(), 0) << "destroyed at the drag's end";
}

TEST_F(TabDragTest, AContentDestroyedMidDragEndsTheGesture) {
  Tab* tab = left->TabAt(0);
  const Vector2 from = Centre(*dynamic_cast<RectTransform*>(tab->Transform()));
  Input().MoveMouse(from);
  Input().PressMouseButton(0);
  Tick();
  Input().MoveMouse(from + Vector2{40, -40});
  Tick();
  // Shows that the drag has begun and has turned the frame images on; without it the check for
  // false further down would pass even if no drag had started.
  EXPECT_TRUE(right->FrameImage()->RaycastTarget());
  // Destroy is deferred, so the tick after it is needed before the content is gone, and the
  // following move is the step at which the gesture notices.
  VornEngine::Object::Destroy(left->ContentPanel()->GetChild(0)->SceneObject());
  Tick();
  // A point where a live drag would split the right region, so the release below would have had a
  // place to drop.
  Input().MoveMouse(InContent(*right, 0.95f, 0.5f));
  Tick();
  EXPECT_FALSE(right->FrameImage()->RaycastTarget()) << "restored at the next step";
  EXPECT_EQ(tab->ParentRegion(), left) << "the header went home";
  Input().ReleaseMouseButton(0);
  Tick();
  EXPECT_EQ(right->TabCount(), 2) << "nothing dropped";
}

}  // namespace
}  // namespace Arbelt::UIControls
