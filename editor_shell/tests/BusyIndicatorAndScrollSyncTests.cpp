/*
 * Covers a spinner that turns in 30-degree steps and shows its overlays while enabled, and a
 * component that keeps two scroll views at the same normalized position. Both are wired on an
 * inactive object and then activated, so that fields are set before the component starts. Ticks
 * with a given frame length drive the time, which makes step counts exact and lets scroll changes
 * travel between the views.
 */
#include <gtest/gtest.h>

#include "editor_shell/BusyIndicator.h"
#include "editor_shell/ScrollRectSync.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFactory.h"
#include "testing/EngineTest.h"

namespace Arbelt::DaRevadi {
namespace {

using VornEngine::Quaternion;
using VornEngine::SceneObject;
namespace UI = VornEngine::UI;

class BusyIndicatorTest : public Tavrin::Testing::EngineTest {
 protected:
  BusyIndicator* Make() {
    overlay = SceneObject::Create("Overlay");
    overlay->SetActive(false);
    SceneObject* object = SceneObject::Create("Spinner");
    object->SetActive(false);
    auto* indicator = object->AddComponent<BusyIndicator>();
    indicator->m_overlays = {overlay};
    object->SetActive(true);
    return indicator;
  }
  // The number of 30-degree steps the spinner has turned (clockwise about its forward axis).
  static int Steps(const BusyIndicator& indicator) {
    // Twelve steps of 30 degrees make a full turn, so 0 to 11 cover every position; -1 means the
    // spinner rests between steps.
    for (int steps = 0; steps < 12; ++steps)
      if (Quaternion::Angle(indicator.Transform()->LocalRotation(), Quaternion::Euler(0, 0, -30.0f * steps)) < 0.1f)
        return steps;
    return -1;
  }

  SceneObject* overlay = nullptr;
};

TEST_F(BusyIndicatorTest, StepsOncePerIntervalFromTheFirstFrameAtMostOncePerFrame) {
  struct Case {
    const char* name;
    float dt;
    int frames;
    int steps;
  };
  // At 120 fps, 60 frames last 0.5 seconds: one step on the first frame and two more as intervals
  // pass. At 2 fps each single frame is as long as that whole run, yet three frames give three
  // steps, so missed time is not caught up.
  for (const Case& c : {Case{"first frame", 1.0f / 30, 1, 1}, Case{"120 fps for half a second", 1.0f / 120, 60, 3},
                        Case{"2 fps", 0.5f, 3, 3}}) {
    BusyIndicator* indicator = Make();
    const int before = Steps(*indicator);
    Tick(c.frames, c.dt);
    // Adding 12 keeps the difference positive over a full turn: from step 11 to step 2 gives (2 -
    // 11 + 12) % 12 = 3.
    EXPECT_EQ((Steps(*indicator) - before + 12) % 12, c.steps) << c.name;
    SceneObject::DestroyImmediate(indicator->SceneObject());
  }
}

TEST_F(BusyIndicatorTest, OverlaysShowExactlyWhileEnabled) {
  BusyIndicator* indicator = Make();
  EXPECT_TRUE(overlay->ActiveSelf());
  indicator->SetEnabled(false);
  EXPECT_FALSE(overlay->ActiveSelf());
  indicator->SetEnabled(true);
  EXPECT_TRUE(overlay->ActiveSelf());
}

class ScrollRectSyncTest : public Tavrin::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    auto* canvas = UI::UIFactory::CreateCanvas();
    auto* root = static_cast<UI::RectTransform*>(canvas->Transform());
    for (UI::ScrollRect** view : {&view1, &view2}) {
      *view = UI::UIFactory::CreateScrollView(root);
      // A 1000-unit content in a 200-unit view leaves about 800 units to scroll on each axis, so
      // normalized positions have real room to move.
      static_cast<UI::RectTransform*>((*view)->Transform())->SetSizeDelta({200, 200});
      (*view)->Content()->SetSizeDelta({1000, 1000});
    }
    Tick();
  }
  ScrollRectSync* Sync(bool vertical, bool horizontal) {
    SceneObject* object = SceneObject::Create("Sync");
    object->SetActive(false);
    auto* sync = object->AddComponent<ScrollRectSync>();
    sync->m_scroll1 = view1;
    sync->m_scroll2 = view2;
    sync->m_vertical = vertical;
    sync->m_horizontal = horizontal;
    object->SetActive(true);
    return sync;
  }

  UI::ScrollRect* view1 = nullptr;
  UI::ScrollRect* view2 = nullptr;
};

TEST_F(ScrollRectSyncTest, CopiesTheChosenAxesBothWays) {
  view1->SetNormalizedPosition({0.0f, 1.0f});
  view2->SetNormalizedPosition({0.0f, 1.0f});
  Sync(true, false);
  Tick();
  // Both axes move, but only the vertical 0.25 may arrive; the horizontal 0.3 stays with the first
  // view.
  view1->SetNormalizedPosition({0.3f, 0.25f});
  Tick(3, 1.0f / 30);  // changes are raised late in a frame; the copy's own change settles on the same value
  EXPECT_FLOAT_EQ(view1->VerticalNormalizedPosition(), 0.25f);
  EXPECT_FLOAT_EQ(view2->VerticalNormalizedPosition(), 0.25f);
  EXPECT_FLOAT_EQ(view2->HorizontalNormalizedPosition(), 0.0f) << "horizontal is off by default";
  view2->SetVerticalNormalizedPosition(0.75f);
  Tick(3, 1.0f / 30);
  EXPECT_FLOAT_EQ(view1->VerticalNormalizedPosition(), 0.75f);
}

TEST_F(ScrollRectSyncTest, WithBothAxesOffTheViewsScrollAloneAndDestructionStopsListening) {
  ScrollRectSync* sync = Sync(false, false);
  Tick();
  const float before = view2->VerticalNormalizedPosition();
  view1->SetNormalizedPosition({0.5f, 0.5f});
  Tick(2, 1.0f / 30);
  EXPECT_FLOAT_EQ(view2->VerticalNormalizedPosition(), before);

  // An axis is switched on just before destruction, so a listener left behind would have something
  // to copy into the destroyed view.
  sync->m_horizontal = true;
  SceneObject::DestroyImmediate(sync->SceneObject());
  SceneObject::DestroyImmediate(view2->SceneObject());  // a view gone first is simply skipped
  view1->SetNormalizedPosition({0.1f, 0.1f});
  Tick();
}

TEST_F(ScrollRectSyncTest, AMissingViewIsNamedAndTheOtherLeftAlone) {
  SceneObject* object = SceneObject::Create("Sync");
  object->SetActive(false);
  object->AddComponent<ScrollRectSync>()->m_scroll1 = view1;
  object->SetActive(true);
  EXPECT_TRUE(TakeLog(VornEngine::LogType::Error, "ScrollRectSync: m_scroll2 is not set"));
  // Scrolling the one view present shows that nothing tries to reach the absent one.
  view1->SetNormalizedPosition({0.5f, 0.5f});
  Tick();
}

}  // namespace
}  // namespace Arbelt::DaRevadi
