// The double press that scrolls a list to its top (and the ten presses that open the crash viewer), and the touch
// circles shown for screen recordings.

#include <gmock/gmock.h>

#include "app/editing_screen/DoubleTapScrollToTop.h"
#include "app/editing_screen/IErrorLogViewer.h"
#include "app/editing_screen/TouchCircleDrawer.h"
#include "core/IOC.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/SettingsStore.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ScrollRect.h"
#include "testing/EngineTest.h"

namespace {

using namespace Tavrin;
namespace UI = VornEngine::UI;

// Counts each call, even repeated ones, so a count of one means the viewer was asked for exactly
// once.
class CountingViewer : public IErrorLogViewer {
 public:
  void OpenCrashReportsIfNotAlreadyOpen() override { ++opened; }
  int opened = 0;
};

// A null parent leaves the rectangle at the root, which is how the canvas itself is made.
UI::RectTransform* Rect(const char* name, UI::RectTransform* parent, VornEngine::Vector2 size) {
  VornEngine::SceneObject* object = VornEngine::SceneObject::Create(name);
  auto* rect = object->AddComponent<UI::RectTransform>();
  if (parent != nullptr) rect->SetParent(parent, false);
  rect->SetSizeDelta(size);
  return rect;
}

class DoubleTapScrollToTopTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Arbelt::QvCommon::IOC::Register<IErrorLogViewer>(m_viewer);
    UI::RectTransform* root = Rect("Canvas", nullptr, {1280, 720});
    root->SceneObject()->AddComponent<UI::Canvas>()->SetRenderMode(UI::RenderMode::ScreenSpaceOverlay);
    UI::RectTransform* list = Rect("List", root, {400, 200});
    UI::RectTransform* content = Rect("Content", list, {400, 2000});
    scroll = list->SceneObject()->AddComponent<UI::ScrollRect>();
    scroll->SetViewport(list);
    scroll->SetContent(content);
    scroll->SetVertical(true);
    tap = list->SceneObject()->AddComponent<DoubleTapScrollToTop>();
    Tick();
    // Position 0 is the bottom of the list and 1 the top. It is set after the first frame, so each
    // test starts as far from the top as possible.
    scroll->SetVerticalNormalizedPosition(0);
  }
  void TearDown() override {
    Arbelt::QvCommon::IOC::Unregister<IErrorLogViewer>(m_viewer);
    EngineTest::TearDown();
  }
  // Press and release each get a frame of their own, so the component can see the button go down
  // before it comes up.
  void Press(VornEngine::Vector2 at) {
    Input().MoveMouse(at);
    Input().PressMouseButton(0);
    Tick();
    Input().ReleaseMouseButton(0);
    Tick();
  }
  // With the 400 by 200 list centred on a 1280 by 720 canvas, it covers x from 440 to 840 and y
  // from 260 to 460: the first point is its centre, the second lies well outside.
  static constexpr VornEngine::Vector2 INSIDE{640, 360};
  static constexpr VornEngine::Vector2 OUTSIDE{20, 20};
  // Shared with the container; the fixture keeps its own pointer to read the count and to
  // unregister the same object.
  std::shared_ptr<CountingViewer> m_viewer = std::make_shared<CountingViewer>();
  UI::ScrollRect* scroll = nullptr;
  DoubleTapScrollToTop* tap = nullptr;
};

TEST_F(DoubleTapScrollToTopTest, ASecondPressWithinTheThresholdScrollsToExactlyTheTop) {
  // The second press comes 0.6 s after the first and is too late, but it starts a new pair, so the
  // third, 0.2 s after it, does scroll.
  Press(INSIDE);
  AdvanceRealTime(0.6);
  Press(INSIDE);  // too late: no scroll
  EXPECT_EQ(scroll->VerticalNormalizedPosition(), 0);
  AdvanceRealTime(0.2);
  Press(INSIDE);
  AdvanceRealTime(0.1);
  Tick();
  // Strictly between the ends after 0.1 s, which shows that the list glides rather than jumps.
  const float midway = scroll->VerticalNormalizedPosition();
  EXPECT_GT(midway, 0);
  EXPECT_LT(midway, 1);
  AdvanceRealTime(0.2);
  Tick();
  // Compared exactly, so the movement has to finish on 1 and not merely come close to it.
  EXPECT_EQ(scroll->VerticalNormalizedPosition(), 1);
}

TEST_F(DoubleTapScrollToTopTest, TenPressesInARowOpenTheViewerAndAPressOutsideStartsAgain) {
  // Nine presses, one outside, then nine more make eighteen inside without opening the viewer. Had
  // the outside press not cleared the count, the next press inside would have been the tenth.
  // Opening the viewer clears it too.
  for (int i = 0; i < 9; ++i) Press(INSIDE);
  Press(OUTSIDE);
  EXPECT_EQ(tap->tapsInRow, 0);
  for (int i = 0; i < 9; ++i) Press(INSIDE);
  EXPECT_EQ(m_viewer->opened, 0);
  Press(INSIDE);
  EXPECT_EQ(m_viewer->opened, 1);
  EXPECT_EQ(tap->tapsInRow, 0);
}

class TouchCircleDrawerTest : public Testing::EngineTest {
 protected:
  int ShownCircles() const {
    int shown = 0;
    // An empty slot adds nothing, and the test for it comes first so that it is never
    // dereferenced. A drawer must exist before this is called.
    for (const auto& circle : TouchCircleDrawer::Instance->circles) shown += circle && circle->SceneObject()->ActiveSelf();
    return shown;
  }
};

TEST_F(TouchCircleDrawerTest, OffByDefaultAtMostThreeCirclesAndTheMouseAsCircleZero) {
  auto* drawer = VornEngine::SceneObject::Create("Touches")->AddComponent<TouchCircleDrawer>();
  EXPECT_FALSE(drawer->isTouchEnabled);
  ASSERT_TRUE(drawer->canvas);
  EXPECT_EQ(drawer->canvas->SceneObject()->Name(), "TouchCanvas");
  EXPECT_EQ(drawer->canvas->SortingOrder(), 1000);
  // Four fingers, one more than the limit, go down while drawing is off, and no circle is even
  // created.
  for (int finger = 0; finger < 4; ++finger) Input().BeginTouch(finger, {100.0f * finger, 100});
  Tick();
  EXPECT_TRUE(drawer->circles.empty());

  // Called without an argument, it turns the off state on and stores it. The four fingers are
  // still down, so the next frame shows three circles.
  TouchCircleDrawer::ToggleTouch();
  EXPECT_EQ(VornEngine::SettingsStore::GetInt("TouchEnabled"), 1);
  Tick();
  EXPECT_EQ(drawer->circles.size(), 3u);
  EXPECT_EQ(ShownCircles(), 3);
  for (int finger = 0; finger < 4; ++finger) Input().EndTouch(finger);
  // The second frame allows for a touch that is still reported in the frame in which it ends.
  Tick();
  Tick();
  EXPECT_EQ(ShownCircles(), 0);

  // With no finger left down, the mouse takes slot 0, which a finger's circle used before.
  Input().MoveMouse({300, 200});
  Input().PressMouseButton(0);
  Tick();
  EXPECT_EQ(ShownCircles(), 1);
  EXPECT_TRUE(drawer->circles[0]->SceneObject()->ActiveSelf());
  Input().ReleaseMouseButton(0);
  Tick();
  EXPECT_EQ(ShownCircles(), 0);

  TouchCircleDrawer::ToggleTouch(false);
  EXPECT_EQ(VornEngine::SettingsStore::GetInt("TouchEnabled"), 0);
  // A second drawer (another scene's) changes nothing.
  VornEngine::SceneObject::Create("Touches 2")->AddComponent<TouchCircleDrawer>();
  EXPECT_EQ(TouchCircleDrawer::Instance.Get(), drawer);
}

}  // namespace
