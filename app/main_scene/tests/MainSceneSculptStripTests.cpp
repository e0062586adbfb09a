// The sculpt strip on desktop windows: wider than its room, it scrolls sideways, and scrolled to its end it shows
// its last control, the distance limit's slider, whole inside the strip and the window.

#include <gtest/gtest.h>

#include <array>

#include "app/editing_screen/UIDeviceResize.h"
#include "app/editing_screen/UIModalManager.h"
#include "app/main_scene/MainScene.h"
#include "app/main_scene/tests/MainAppTest.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace Tavrin {
namespace {

using VornEngine::Rect;

// The cast is unchecked, so the part must sit on a RectTransform. Corners 0 and 2 are opposite
// ones, enough for an upright rectangle, and the test reads their world units as screen pixels.
Rect ScreenRect(VornEngine::Transform* part) {
  std::array<VornEngine::Vector3, 4> corners;
  static_cast<VornEngine::UI::RectTransform*>(part)->GetWorldCorners(corners);
  return Rect::MinMaxRect(corners[0].x, corners[0].y, corners[2].x, corners[2].y);
}

class MainSceneSculptStripTest : public Testing::MainAppTest {};

TEST_F(MainSceneSculptStripTest, ScrolledToItsEndTheStripShowsItsLastSliderWhole) {
  for (int width : {1280, 1600, 1920}) {
    SCOPED_TRACE(width);
    SetScreen(width, 1000, 96);
    VornEngine::SceneManager::Register("Main", [] { BuildMainScene(); });
    VornEngine::SceneManager::LoadScene("Main");
    Tick(5, kFrame);
    // The strip belongs to the sculpt workspace, so the mode is set before the strip is looked up
    // and must be active; the frames after it let the layout follow.
    UIModalManager::Instance->Mode->SetValue(UIModalManager::Sculpting);
    Tick(5, kFrame);
    VornEngine::UI::RectTransform* strip = UIDeviceResize::Instance->SculptParams.Get();
    ASSERT_TRUE(strip->SceneObject()->ActiveInHierarchy());
    auto* scroll = strip->SceneObject()->GetComponentInChildren<VornEngine::UI::ScrollRect>();
    ASSERT_NE(scroll, nullptr);
    // 1 is the right-hand end of the scroll range. The positions are read only after further
    // frames have run.
    scroll->SetHorizontalNormalizedPosition(1);
    Tick(2, kFrame);
    VornEngine::Transform* content = scroll->Content();
    VornEngine::Transform* last = content->GetChild(content->ChildCount() - 1);
    // Pins which control is last, so the edge checks below cannot quietly measure another one.
    EXPECT_EQ(last->SceneObject()->Name(), "DistanceLimit");
    const Rect shown = ScreenRect(scroll->Viewport());
    const Rect control = ScreenRect(last);
    EXPECT_GE(control.XMin(), shown.XMin());
    // Half a pixel is allowed for rounding: a view ending at 1200 accepts a control ending at
    // 1200.5.
    EXPECT_LE(control.XMax(), shown.XMax() + 0.5f);
    // Without this, a view running off the window could still contain the control.
    EXPECT_LE(shown.XMax(), static_cast<float>(width) + 0.5f);
  }
}

}  // namespace
}  // namespace Tavrin
