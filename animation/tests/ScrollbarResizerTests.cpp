/*
 * Drives the handle ends of a horizontal scrollbar with made-up pointer events and checks how
 * dragging them resizes the scroll view's content. The handle covers the share viewport / content
 * of the sliding area, so a shorter handle means wider content. DragBy plays the events in the
 * order the event system sends them and records the scrollbar's value before the drag ends,
 * because ending it moves the value off the limits. The last test covers ScrollbarClampValues,
 * which does the same for an ordinary release.
 */
#include <gtest/gtest.h>

#include "animation/ScrollbarClampValues.h"
#include "animation/ScrollbarResizer.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/UIFactory.h"
#include "testing/EngineTest.h"
#include "ui_controls/DragAndDropListener.h"

namespace Arbelt::DaRevadi {
namespace {

using VornEngine::Vector2;
using VornEngine::UI::PointerEventData;
using VornEngine::UI::RectTransform;
using VornEngine::UI::Scrollbar;

// The factory's scroll view: 200 pixels wide, a horizontal scrollbar whose sliding area is 180 wide (size delta
// -20) and whose handle reaches 10 pixels past it on each side. A resizer sits on each end of the handle.
class ScrollbarResizerTest : public Tavrin::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    auto* canvas = VornEngine::UI::UIFactory::CreateCanvas()->SceneObject()->GetComponent<RectTransform>();
    view = VornEngine::UI::UIFactory::CreateScrollView(canvas);
    // Permanent keeps the scrollbar shown even when the content hardly exceeds the viewport, as it
    // does in the growing test.
    view->SetHorizontalScrollbarVisibility(VornEngine::UI::ScrollRect::ScrollbarVisibility::Permanent);
    scrollbar = view->HorizontalScrollbar();
    scrollbar->SetSize(0.5f);
    scrollbar->SetValue(0);
    RectTransform* handle = scrollbar->HandleRect();
    // Components on an inactive object do not wake, so both resizers start together once both ends
    // are parented and placed.
    handle->SceneObject()->SetActive(false);
    near = End(handle, 0);
    far = End(handle, 1);
    handle->SceneObject()->SetActive(true);
  }
  // The anchors pin the end to the handle's left edge for x = 0 and to its right edge for x = 1,
  // so it follows when the handle moves or changes size.
  static ScrollbarResizer* End(RectTransform* handle, float x) {
    auto* rect = VornEngine::SceneObject::Create("End")->AddComponent<RectTransform>();
    rect->SetParent(handle, false);
    rect->SetAnchorMin({x, 0.5f});
    rect->SetAnchorMax({x, 0.5f});
    rect->SetAnchoredPosition({0, 0});
    rect->SetSizeDelta({10, 10});
    return rect->SceneObject()->AddComponent<ScrollbarResizer>();
  }
  static Vector2 ScreenOf(ScrollbarResizer* end) {
    // A null camera suits an overlay canvas, whose world positions already are screen pixels.
    return VornEngine::UI::RectTransformUtility::WorldToScreenPoint(nullptr, end->Transform()->Position());
  }
  // Presses on the end and drags it by dx pixels.
  void DragBy(ScrollbarResizer* end, float dx) {
    PointerEventData data(nullptr);
    data.SetPosition(ScreenOf(end));
    end->OnInitializePotentialDrag(data);
    // The resizer has to switch the threshold off itself, or the first few pixels of a drag would
    // be lost.
    EXPECT_FALSE(data.UseDragThreshold());
    end->OnBeginDrag(data);
    data.SetPosition(data.Position() + Vector2{dx, 0});
    end->OnDrag(data);
    // Read before OnEndDrag, which pulls the value inside its limits. This lets a test tell a drag
    // that reached 0 from the value left afterwards.
    lastValue = scrollbar->Value();
    end->OnEndDrag(data);
  }
  float ContentWidth() const { return view->Content()->Rect().width; }
  float ViewportWidth() const { return view->Viewport()->Rect().width; }

  VornEngine::UI::ScrollRect* view = nullptr;
  Scrollbar* scrollbar = nullptr;
  ScrollbarResizer* near = nullptr;
  ScrollbarResizer* far = nullptr;
  // Starts outside the scrollbar's range of 0 to 1, so it cannot pass for a recorded value.
  float lastValue = -1;
};

TEST_F(ScrollbarResizerTest, TheEndsKnowTheirPlace) {
  EXPECT_FALSE(near->IsVertical());
  EXPECT_FALSE(near->IsEnd());
  EXPECT_TRUE(far->IsEnd());
  EXPECT_FLOAT_EQ(near->Position().x, 0);
  // Size 0.5 of the 180-pixel area is 90, and the overhang adds 10 on each side: 110 from the near
  // end to the far one.
  EXPECT_FLOAT_EQ(far->Position().x, 110);
}

TEST_F(ScrollbarResizerTest, ShrinkingStopsAtFifteenPercent) {
  // Far more than the handle's length, so only the limit can stop it. At 0.15 the handle keeps 27
  // of the 180 pixels, not counting its overhang.
  DragBy(far, -500);
  EXPECT_NEAR(ContentWidth(), ViewportWidth() / 0.15f, 0.01f);
  EXPECT_FLOAT_EQ(lastValue, 0);
  EXPECT_FLOAT_EQ(scrollbar->Value(), ScrollbarResizer::k_minValue);  // the end of the drag keeps it inside
}

TEST_F(ScrollbarResizerTest, GrowingOutwardsStopsJustShortOfTheWholeArea) {
  DragBy(far, 500);
  // The tolerance has to be this tight: for a viewport of about 200 pixels the limit adds only
  // some 0.02 to the content's width.
  EXPECT_NEAR(ContentWidth(), ViewportWidth() / 0.9999f, 1e-3f);
  EXPECT_GT(ContentWidth(), ViewportWidth());
}

TEST_F(ScrollbarResizerTest, TheNearEndStopsAtTheStart) {
  scrollbar->SetValue(0.5f);
  // A handle of 90 leaves 90 of the 180 pixels free, and value 0.5 shifts it by half of that: 0 +
  // 45 and 110 + 45.
  ASSERT_FLOAT_EQ(near->Position().x, 45);
  ASSERT_FLOAT_EQ(far->Position().x, 155);
  DragBy(near, -500);
  EXPECT_FLOAT_EQ(lastValue, 0);
  // The far end stays at 155: the handle spans 0 .. 155, 135 of the 180 pixels once its overhang is taken off.
  EXPECT_NEAR(ContentWidth(), ViewportWidth() / (135.0f / 180), 0.01f);
  EXPECT_FLOAT_EQ(scrollbar->Value(), ScrollbarResizer::k_minValue);
}

TEST_F(ScrollbarResizerTest, OtherDirectionsAreNotSupported) {
  for (auto direction : {Scrollbar::Direction::RightToLeft, Scrollbar::Direction::TopToBottom}) {
    scrollbar->SetDirection(direction);
    EXPECT_THROW(near->IsVertical(), VornEngine::NotSupportedException);
    EXPECT_THROW(far->IsEnd(), VornEngine::NotSupportedException);
  }
  // The direction is looked up again after a change, so the same resizer that just threw now
  // answers.
  scrollbar->SetDirection(Scrollbar::Direction::BottomToTop);
  EXPECT_TRUE(near->IsVertical());
}

TEST_F(ScrollbarResizerTest, ClampValuesKeepsAReleasedScrollbarInside) {
  scrollbar->SceneObject()->AddComponent<ScrollbarClampValues>();
  // The test adds only ScrollbarClampValues, so the listener beside it comes with that component.
  // Calling its handlers directly stands for releasing the scrollbar.
  auto* listener = scrollbar->SceneObject()->GetComponent<UIControls::DragAndDropListener>();
  ASSERT_NE(listener, nullptr);
  PointerEventData data(nullptr);
  // Both limits and a value between them: 0 becomes 0.0001, 1 becomes 0.9999 and 0.5 stays as it
  // is.
  for (float value : {0.0f, 1.0f, 0.5f}) {
    scrollbar->SetValue(value);
    listener->OnEndDrag(data);
    EXPECT_FLOAT_EQ(scrollbar->Value(), std::clamp(value, 0.0001f, 0.9999f)) << value;
  }
  // A drop is a separate event from the end of a drag and has to clamp too.
  scrollbar->SetValue(1);
  listener->OnDrop(data);
  EXPECT_FLOAT_EQ(scrollbar->Value(), 0.9999f);
}

}  // namespace
}  // namespace Arbelt::DaRevadi
