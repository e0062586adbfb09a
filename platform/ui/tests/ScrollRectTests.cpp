/*
 * Drives a scroll view with simulated pointer, wheel and scrollbar input and checks where its
 * content ends up. NewView builds the usual scene, and its content hangs from the top, so an
 * anchored y of 0 shows the top and 400 shows the bottom of 600 units of content in a 200 unit
 * view. The normalized position runs the other way, from 1 at the top to 0 at the bottom. Input
 * and setters change the view, Tick runs the frames in which motion, change events and bar updates
 * happen, and the tests then read ContentY, the recorded changes or the bar.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "platform/engine/ComponentRegistration.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UIFactory.h"
#include "platform/ui/tests/WidgetTestFixture.h"

namespace VornEngine::UI {
namespace {

// Sees every movement the view makes.
class RecordingScrollRect : public ScrollRect {
 public:
  // Both counters count calls, not changes: a call that leaves the content where it was is counted
  // too.
  int contentMoves = 0;
  int normalizedSets = 0;

 protected:
  void SetContentAnchoredPosition(Vector2 position) override {
    ++contentMoves;
    ScrollRect::SetContentAnchoredPosition(position);
  }
  void SetNormalizedPosition(float value, int axis) override {
    ++normalizedSets;
    ScrollRect::SetNormalizedPosition(value, axis);
  }
};

// Holds the content and the recorded change events that the tests read after NewView has filled
// them in.
class ScrollRectTest : public Testing::WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    // Registered before a test body runs, because NewView adds this type as a component.
    RegisterComponentType<RecordingScrollRect, ScrollRect>({.fullName = "Tavrin.Testing.RecordingScrollRect"});
  }

  // A 200 x 200 view centred on the screen (x 300..500, y 200..400) over 200 x 600 content hung from its top.
  RecordingScrollRect* NewView(ScrollRect::MovementType movement, float contentHeight = 600) {
    RectTransform* view = NewRect("Scroll View", {400, 300}, {200, 200});
    view->SceneObject()->AddComponent<Image>();
    content = NewRect("Content", {400, 300}, {200, contentHeight}, view);
    // With anchors and pivot all at top centre, the anchored y is the distance the content has
    // moved up from the view's top edge. The position is set after them so that 0 is measured from
    // there.
    content->SetAnchorMin({0.5f, 1});
    content->SetAnchorMax({0.5f, 1});
    content->SetPivot({0.5f, 1});
    content->SetAnchoredPosition({0, 0});
    content->SceneObject()->AddComponent<Image>();
    auto* scroll = view->SceneObject()->AddComponent<RecordingScrollRect>();
    scroll->SetContent(content);
    // Vertical movement only, so the tests can follow a single number.
    scroll->SetHorizontal(false);
    scroll->SetMovementType(movement);
    scroll->OnValueChanged().AddListener(
        Delegate<void(Vector2)>::FromLambda([this](Vector2 p) { changes.push_back(p); }));
    // Runs the first frame before the test acts. It raises no change event, so tests can count
    // entries in changes from zero.
    Tick();
    return scroll;
  }
  float ContentY() const { return content->AnchoredPosition().y; }

  RectTransform* content = nullptr;
  std::vector<Vector2> changes;
};

TEST_F(ScrollRectTest, NormalizedPositionRunsFromBottomToTop) {
  ScrollRect* scroll = NewView(ScrollRect::MovementType::Clamped);
  EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1) << "content hung from the top shows its top";
  scroll->SetVerticalNormalizedPosition(0);
  // The hidden height is 600 - 200 = 400, so position p puts the content at (1 - p) * 400: 0 gives
  // 400 and 0.25 gives 300.
  EXPECT_FLOAT_EQ(ContentY(), 400);
  scroll->SetVerticalNormalizedPosition(0.25f);
  EXPECT_FLOAT_EQ(ContentY(), 300);
  EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0.25f);

  Tick();
  EXPECT_EQ(changes.size(), 1u) << "raised once a frame for all the moves of the frame";
  scroll->SetVerticalNormalizedPosition(0.25f);
  Tick();
  EXPECT_EQ(changes.size(), 1u) << "setting the same value raises nothing";
}

TEST_F(ScrollRectTest, ContentNoLargerThanTheViewReadsZeroAndStays) {
  // Content of 150 in a view of 200 leaves nothing to scroll, and the width of 200 equals the
  // view's. Neither axis has a range to divide by, yet the positions must read 0 and stay finite.
  ScrollRect* scroll = NewView(ScrollRect::MovementType::Elastic, 150);
  EXPECT_EQ(scroll->VerticalNormalizedPosition(), 0);
  EXPECT_EQ(scroll->HorizontalNormalizedPosition(), 0);
  scroll->SetVerticalNormalizedPosition(0.5f);
  EXPECT_EQ(ContentY(), 0);
  // Elastic movement gets several frames here, to show that it does not pull short content away
  // from its place either.
  Tick(5, 1.0f / 30.0f);
  EXPECT_TRUE(changes.empty());
  EXPECT_TRUE(std::isfinite(scroll->VerticalNormalizedPosition()));
}

TEST_F(ScrollRectTest, DragFollowsThePointerAndClampedStopsAtTheEdges) {
  RecordingScrollRect* scroll = NewView(ScrollRect::MovementType::Clamped);
  // Without inertia the content stays where the drag left it, so the exact comparisons hold after
  // the release.
  scroll->SetInertia(false);
  Drag({400, 300}, {400, 350});
  EXPECT_FLOAT_EQ(ContentY(), 50);
  EXPECT_GT(scroll->contentMoves, 0) << "drags go through the movement hook";

  // Moving 140 down from 50 would give -90, which the clamp turns into 0.
  Drag({400, 390}, {400, 250});
  EXPECT_FLOAT_EQ(ContentY(), 0) << "no further down than the top of the content";
  // Each drag adds 390 - 210 = 180 and stays within the view's y 200 to 400. Three of them reach
  // 180, 360 and then 540, which is cut to 400.
  Drag({400, 210}, {400, 390});
  EXPECT_FLOAT_EQ(ContentY(), 180);
  Drag({400, 210}, {400, 390});
  EXPECT_FLOAT_EQ(ContentY(), 360);
  Drag({400, 210}, {400, 390});
  EXPECT_FLOAT_EQ(ContentY(), 400) << "no further up than the bottom of the content";
}

TEST_F(ScrollRectTest, ElasticOverDragIsDampedAndSpringsBack) {
  ScrollRect* scroll = NewView(ScrollRect::MovementType::Elastic);
  scroll->SetInertia(false);
  // The button stays down through both moves, so the over-drag can be read before the release lets
  // the spring act.
  PressMouse({400, 300});
  MoveMouse({400, 250});
  MoveMouse({400, 200});
  EXPECT_LT(ContentY(), 0) << "pulled past the top";
  EXPECT_GT(ContentY(), -100) << "by less than the pointer moved";
  ReleaseMouse();
  // 30 frames of 1/30 second are the one second the content has to return.
  Tick(30, 1.0f / 30.0f);
  EXPECT_NEAR(ContentY(), 0, 0.01f) << "back at the edge within a second";
}

TEST_F(ScrollRectTest, InertiaCarriesOnAndDecaysAndAPressStopsIt) {
  ScrollRect* scroll = NewView(ScrollRect::MovementType::Clamped);
  scroll->SetVelocity({0, 300});
  Tick();
  const float first = ContentY();
  EXPECT_GT(first, 0);
  Tick();
  EXPECT_GT(ContentY(), first);
  EXPECT_LT(scroll->Velocity().y, 300) << "decays by the deceleration rate";
  // The press needs no drag and no Tick to clear the velocity; the release then ends it before the
  // next part sets a new velocity.
  PressMouse({400, 300});
  EXPECT_EQ(scroll->Velocity(), Vector2::zero) << "a press stops the movement";
  ReleaseMouse();

  scroll->SetVelocity({0, 2});
  // 100 frames of 1/30 second are a little over three seconds. Decay by a factor alone would only
  // approach zero, so the exact comparison depends on the cut-off.
  Tick(100, 1.0f / 30.0f);
  EXPECT_EQ(scroll->Velocity(), Vector2::zero) << "stops below one unit a second";
}

TEST_F(ScrollRectTest, WheelUpMovesTowardsTheTop) {
  ScrollRect* scroll = NewView(ScrollRect::MovementType::Clamped);
  scroll->SetScrollSensitivity(20);
  scroll->SetVerticalNormalizedPosition(0);
  // The pointer has to be over the view for the wheel to reach it.
  MoveMouse({400, 300});
  Input().Scroll({0, 2});
  Tick();
  // Two wheel steps at a sensitivity of 20 move the content 40 units, from 400 to 360, which is a
  // normalized position of 0.1.
  EXPECT_FLOAT_EQ(ContentY(), 360);
  EXPECT_GT(scroll->VerticalNormalizedPosition(), 0);
}

TEST_F(ScrollRectTest, ScrollbarShowsTheViewAndDrivesThePosition) {
  RecordingScrollRect* scroll = NewView(ScrollRect::MovementType::Clamped);
  // Centred at x 520 and 20 wide, the bar spans 510 to 530 and stays clear of the view, which ends
  // at 500.
  RectTransform* barRect = NewRect("Scrollbar", {520, 300}, {20, 200});
  auto* bar = barRect->SceneObject()->AddComponent<Scrollbar>();
  bar->SetDirection(Scrollbar::Direction::BottomToTop);
  bar->SetHandleRect(NewFill("Handle", NewFill("Sliding Area", barRect)));
  scroll->SetVerticalScrollbar(bar);
  scroll->SetVerticalNormalizedPosition(0.5f);
  Tick();
  // The bar's size is the visible share of the content, one third here.
  EXPECT_FLOAT_EQ(bar->Size(), 200.0f / 600.0f);
  EXPECT_FLOAT_EQ(bar->Value(), 0.5f);

  // Read after the Tick, so the one extra call counted below comes from SetValue alone. No Tick
  // follows, so the bar must reach the view at once.
  const int before = scroll->normalizedSets;
  bar->SetValue(1);
  EXPECT_EQ(scroll->normalizedSets, before + 1) << "the bar moves the view through the normalized hook";
  EXPECT_FLOAT_EQ(ContentY(), 0);
}

// A view opened at its top with its bar and left still: the bar shows the view's share and place from the first frame,
// not the bar's own defaults until something moves.
TEST_F(ScrollRectTest, ScrollbarShowsTheViewFromTheFirstFrame) {
  RectTransform* view = NewRect("Scroll View", {400, 300}, {200, 200});
  view->SceneObject()->AddComponent<Image>();
  content = NewRect("Content", {400, 300}, {200, 600}, view);
  content->SetAnchorMin({0.5f, 1});
  content->SetAnchorMax({0.5f, 1});
  content->SetPivot({0.5f, 1});
  content->SetAnchoredPosition({0, 0});
  // Built by hand instead of with NewView, which runs a frame before a bar could be attached.
  auto* scroll = view->SceneObject()->AddComponent<ScrollRect>();
  scroll->SetContent(content);
  scroll->SetHorizontal(false);
  RectTransform* barRect = NewRect("Scrollbar", {520, 300}, {20, 200});
  auto* bar = barRect->SceneObject()->AddComponent<Scrollbar>();
  bar->SetDirection(Scrollbar::Direction::BottomToTop);
  bar->SetHandleRect(NewFill("Handle", NewFill("Sliding Area", barRect)));
  scroll->SetVerticalScrollbar(bar);
  Tick(3, 1.0f / 30);
  EXPECT_FLOAT_EQ(bar->Size(), 200.0f / 600.0f);
  // The content has not moved from its top, which is position 1.
  EXPECT_FLOAT_EQ(bar->Value(), 1.0f);
}

// The factory's view: its vertical bar shows only while the content is taller than the view, and the viewport then
// ends where the bar begins, so the bar covers none of the content (a field's right edge under it was cut).
TEST_F(ScrollRectTest, AShownBarTakesItsRoomFromTheViewport) {
  struct Case {
    const char* what;
    float contentHeight;
    bool barShown;
  };
  for (const Case& c : {Case{"taller content", 600, true}, Case{"shorter content", 100, false}}) {
    SCOPED_TRACE(c.what);
    RectTransform* holder = NewRect("Holder", {400, 300}, {200, 200});
    ScrollRect* scroll = UIFactory::CreateScrollView(holder);
    auto* view = dynamic_cast<RectTransform*>(scroll->Transform());
    // Stretched anchors with no size delta and no offset make the view exactly as large as its 200
    // x 200 holder.
    view->SetAnchorMin({0, 0});
    view->SetAnchorMax({1, 1});
    view->SetSizeDelta({0, 0});
    view->SetAnchoredPosition({0, 0});
    scroll->SetHorizontal(false);
    scroll->Content()->SetSizeDelta({0, c.contentHeight});
    Tick(2, 1.0f / 30);
    Scrollbar* bar = scroll->VerticalScrollbar();
    ASSERT_NE(bar, nullptr);
    // A bar that is not needed is switched off, not detached, so VerticalScrollbar() still returns
    // it.
    EXPECT_EQ(bar->SceneObject()->ActiveSelf(), c.barShown);
    std::array<Vector3, 4> viewport;
    scroll->Viewport()->GetWorldCorners(viewport);
    std::array<Vector3, 4> whole;
    view->GetWorldCorners(whole);
    if (c.barShown) {
      std::array<Vector3, 4> barCorners;
      dynamic_cast<RectTransform*>(bar->Transform())->GetWorldCorners(barCorners);
      // Corner 2 is on a rectangle's right side and corner 0 on its left.
      EXPECT_LE(viewport[2].x, barCorners[0].x + 0.01f) << "the content's right edge lies left of the bar";
    } else {
      EXPECT_FLOAT_EQ(viewport[2].x, whole[2].x) << "the viewport fills the view again";
    }
  }
}

}  // namespace
}  // namespace VornEngine::UI
