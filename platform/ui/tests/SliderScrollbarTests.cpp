/*
 * Checks the value rules of sliders and scrollbars and the way a value becomes a handle position
 * and back. The handle is placed through its anchors, as fractions of the area it slides in, so
 * the tests read anchors for the output and use screen positions for the input. Both controls are
 * 200 units long and centred on the screen, which makes a pointer movement easy to turn into a
 * value. Bad input such as NaN, infinity or a range of no length must leave finite numbers behind.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "platform/ui/Scrollbar.h"
#include "platform/ui/Slider.h"
#include "platform/ui/tests/WidgetTestFixture.h"

namespace VornEngine::UI {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

class SliderScrollbarTest : public Testing::WidgetTest {
 protected:
  // A 200 x 20 slider centred on the screen: its fill area and handle area fill it, the handle is 20 wide.
  Slider* NewSlider() {
    // Spans x 300 to 500, so one unit of pointer movement is 1/200 of the range.
    RectTransform* root = NewRect("Slider", {400, 300}, {200, 20});
    root->SceneObject()->AddComponent<Image>();
    auto* slider = root->SceneObject()->AddComponent<Slider>();
    RectTransform* fillArea = NewFill("Fill Area", root);
    RectTransform* fill = NewFill("Fill", fillArea);
    RectTransform* handleArea = NewFill("Handle Slide Area", root);
    RectTransform* handle = NewFill("Handle", handleArea);
    // Only the width is set; in height the handle keeps filling its area.
    handle->SetSizeDelta({20, 0});
    handle->SceneObject()->AddComponent<Image>();
    slider->SetFillRect(fill);
    slider->SetHandleRect(handle);
    return slider;
  }
  // A vertical 20 x 200 scrollbar centred on the screen with its handle filling the sliding area.
  Scrollbar* NewScrollbar() {
    RectTransform* root = NewRect("Scrollbar", {400, 300}, {20, 200});
    root->SceneObject()->AddComponent<Image>();
    auto* bar = root->SceneObject()->AddComponent<Scrollbar>();
    RectTransform* area = NewFill("Sliding Area", root);
    RectTransform* handle = NewFill("Handle", area);
    handle->SceneObject()->AddComponent<Image>();
    bar->SetHandleRect(handle);
    bar->SetDirection(Scrollbar::Direction::BottomToTop);
    return bar;
  }
};

TEST_F(SliderScrollbarTest, SliderValuesAreClampedRoundedAndFinite) {
  struct Case {
    float min, max;
    bool whole;
    float set, expected, normalized;
  };
  // Halves round to the even number: 2.5 becomes 2 and 3.5 becomes 4. Infinity is refused, not
  // clamped to the maximum of 10. The range 5..5 has no length, and its normalized value must be
  // 0, not the result of 0 / 0.
  const std::vector<Case> cases = {
      {0, 10, false, 2.5f, 2.5f, 0.25f},  {0, 10, false, -3, 0, 0},    {0, 10, false, 12, 10, 1},
      {0, 10, true, 2.5f, 2, 0.2f},       {0, 10, true, 3.5f, 4, 0.4f}, {0, 10, false, kNaN, 0, 0},
      {0, 10, false, kInf, 0, 0},         {5, 5, false, 7, 5, 0},       {-1, 1, false, 0, 0, 0.5f},
  };
  Slider* slider = NewSlider();
  for (const Case& c : cases) {
    slider->SetValueWithoutNotify(c.min);
    slider->SetMinValue(c.min);
    slider->SetMaxValue(c.max);
    slider->SetWholeNumbers(c.whole);
    // Sets the minimum again now that the case's own range is in force, so a refused input leaves
    // a known value and nothing from the case before.
    slider->SetValueWithoutNotify(c.min);
    slider->SetValue(c.set);
    EXPECT_EQ(slider->Value(), c.expected) << c.min << ".." << c.max << " set " << c.set;
    EXPECT_FLOAT_EQ(slider->NormalizedValue(), c.normalized) << c.min << ".." << c.max << " set " << c.set;
  }
}

TEST_F(SliderScrollbarTest, SliderRaisesOnlyOnChangeAndPlacesHandleAndFill) {
  Slider* slider = NewSlider();
  std::vector<float> seen;
  slider->OnValueChanged().AddListener(Delegate<void(float)>::FromLambda([&](float v) { seen.push_back(v); }));
  slider->SetValue(0.25f);
  slider->SetValue(0.25f);
  slider->SetValueWithoutNotify(0.5f);
  // The repeated 0.25 changes nothing and the 0.5 is set silently, so one event remains.
  EXPECT_EQ(seen, (std::vector<float>{0.25f}));

  // A silent set still moves the handle and the fill to 0.5.
  EXPECT_EQ(slider->HandleRect()->AnchorMin().x, 0.5f);
  EXPECT_EQ(slider->HandleRect()->AnchorMax().x, 0.5f);
  EXPECT_EQ(slider->FillRect()->AnchorMax().x, 0.5f);
  slider->SetDirection(Slider::Direction::RightToLeft);
  slider->SetValue(0.25f);
  // Right to left mirrors the value: 0.25 puts the handle at 1 - 0.25 = 0.75, and the fill runs
  // from there to the right end.
  EXPECT_EQ(slider->HandleRect()->AnchorMin().x, 0.75f);
  EXPECT_EQ(slider->FillRect()->AnchorMin().x, 0.75f);
  EXPECT_EQ(slider->FillRect()->AnchorMax().x, 1.0f);
}

TEST_F(SliderScrollbarTest, SliderPressJumpsOnTheTrackAndKeepsTheGrabOnTheHandle) {
  Slider* slider = NewSlider();  // spans x 300..500
  Tick();
  // (450 - 300) / 200 = 0.75.
  PressMouse({450, 300});
  EXPECT_FLOAT_EQ(slider->Value(), 0.75f) << "a press on the track jumps there";
  ReleaseMouse();

  // Grab the handle (centred at 450) 6 px right of its centre and drag 20 px: the value follows the movement,
  // not the pointer's absolute place.
  Drag({456, 300}, {476, 300});
  // 20 / 200 adds 0.1 to 0.75. Taking the pointer's place would give (476 - 300) / 200 = 0.88.
  EXPECT_FLOAT_EQ(slider->Value(), 0.85f);

  slider->SetInteractable(false);
  // On an interactable slider this press would jump to 0.1.
  PressMouse({320, 300});
  EXPECT_FLOAT_EQ(slider->Value(), 0.85f);
  ReleaseMouse();
}

TEST_F(SliderScrollbarTest, ScrollbarHandleSpansValueAndSize) {
  Scrollbar* bar = NewScrollbar();
  struct Case {
    Scrollbar::Direction direction;
    float value, size, min, max;
  };
  // The handle takes up size of the track and value places it in the rest: min = value * (1 -
  // size) and max = min + size. Value 0.5 with size 0.5 gives 0.25 to 0.75. TopToBottom uses 1 -
  // value instead, and at size 1 the value no longer matters.
  const std::vector<Case> cases = {
      {Scrollbar::Direction::BottomToTop, 0, 0.25f, 0, 0.25f},
      {Scrollbar::Direction::BottomToTop, 1, 0.25f, 0.75f, 1},
      {Scrollbar::Direction::BottomToTop, 0.5f, 0.5f, 0.25f, 0.75f},
      {Scrollbar::Direction::TopToBottom, 0, 0.25f, 0.75f, 1},
      {Scrollbar::Direction::TopToBottom, 1, 0.25f, 0, 0.25f},
      {Scrollbar::Direction::BottomToTop, 0.3f, 1, 0, 1},
  };
  for (const Case& c : cases) {
    bar->SetDirection(c.direction);
    bar->SetSize(c.size);
    bar->SetValue(c.value);
    EXPECT_FLOAT_EQ(bar->HandleRect()->AnchorMin().y, c.min) << c.value << " " << c.size;
    EXPECT_FLOAT_EQ(bar->HandleRect()->AnchorMax().y, c.max) << c.value << " " << c.size;
  }
  bar->SetValue(7);
  EXPECT_EQ(bar->Value(), 1);
  bar->SetSize(-2);
  EXPECT_EQ(bar->Size(), 0);
  // NaN is ignored, so the 1 from the clamped 7 stays.
  bar->SetValue(kNaN);
  EXPECT_EQ(bar->Value(), 1);
  bar->SetNumberOfSteps(5);
  // Five steps leave four gaps: 0.3 * 4 = 1.2 rounds to 1, and 1 / 4 is 0.25.
  bar->SetValue(0.3f);
  EXPECT_EQ(bar->Value(), 0.25f) << "five steps: 0, 0.25, 0.5, 0.75, 1";
}

TEST_F(SliderScrollbarTest, ScrollbarDragsPagesAndStaysFiniteAtFullSize) {
  Scrollbar* bar = NewScrollbar();  // spans y 200..400
  bar->SetSize(0.5f);
  std::vector<float> seen;
  bar->OnValueChanged().AddListener(Delegate<void(float)>::FromLambda([&](float v) { seen.push_back(v); }));
  Tick();

  // The handle covers y 200..300; dragging it 50 px up is half of the free 100 px.
  Drag({400, 250}, {400, 300});
  EXPECT_FLOAT_EQ(bar->Value(), 0.5f);

  bar->SetValue(0);
  // At value 0 the handle ends at y 300, so 380 is on the track above it.
  PressMouse({400, 380});
  EXPECT_FLOAT_EQ(bar->Value(), 0.5f) << "a track press pages one size towards the pointer";
  // Repeats run on real time. After the first page the handle covers y 250 to 350, so the held
  // pointer at 380 is still beyond it and a second page follows.
  AdvanceRealTime(0.6);
  Tick();
  EXPECT_FLOAT_EQ(bar->Value(), 1.0f) << "and again while held";
  ReleaseMouse();

  // At full size there is no free track left to divide the drag by; the loop below checks that no
  // event carried a NaN or an infinity.
  bar->SetSize(1);
  bar->SetValue(0);
  Drag({400, 300}, {400, 390});
  EXPECT_EQ(bar->Value(), 0) << "a handle filling its area cannot move";
  for (float v : seen) EXPECT_TRUE(std::isfinite(v));
}

}  // namespace
}  // namespace VornEngine::UI
