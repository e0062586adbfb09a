// A side column and a row of bar buttons grown for labels too small to read on a phone, and given back as built.

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "app/editing_screen/GrownBar.h"
#include "app/editing_screen/ScreenLayout.h"
#include "app/editing_screen/ViewButton.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/UIFactory.h"
#include "testing/EngineTest.h"

namespace Tavrin {
namespace {

namespace UI = VornEngine::UI;
using VornEngine::Vector2;

using GrownBarTest = Testing::EngineTest;

// Sizes the button to the same built size that the test hands to LayOut, so the control starts as
// the layout expects to give it back.
UI::RectTransform* Button(UI::RectTransform& bar, const char* label, Vector2 size) {
  UI::Button* button = ViewButton(bar, label, label, {}, "s_objects");
  auto* rect = static_cast<UI::RectTransform*>(button->Transform());
  rect->SetSizeDelta(size);
  return rect;
}

UI::Text* LabelOf(UI::RectTransform& control) { return control.SceneObject()->GetComponentInChildren<UI::Text>(true); }

// Corner 0 is the lower left and corner 2, used by Top, the upper right. World corners let an icon
// and a label band be compared whatever their own anchors and pivots are.
float Bottom(const UI::RectTransform& rect) {
  std::array<VornEngine::Vector3, 4> c;
  rect.GetWorldCorners(c);
  return c[0].y;
}
float Top(const UI::RectTransform& rect) {
  std::array<VornEngine::Vector3, 4> c;
  rect.GetWorldCorners(c);
  return c[2].y;
}

// Grown, every label is drawn at the readable size and whole on its control, its icon above it; a column's controls
// share the widest word's width, a row's each fit their one line. As built again, every control and label is back.
TEST_F(GrownBarTest, GrownControlsHoldTheirLabelsWholeAndComeBackAsBuilt) {
  UI::Canvas* canvas = UI::UIFactory::CreateCanvas();
  const Vector2 built{ScreenLayout::kButton, ScreenLayout::kButton};
  constexpr float kGrown = 40;
  struct Case {
    GrownBar::Run run;
    std::array<const char*, 3> labels;
  };
  // Each run mixes short and long labels, so a shared width or height has to come from the largest
  // control and not from each label alone.
  const Case cases[] = {{GrownBar::Run::Column, {"View", "Objects", "Select Hidden Things"}},
                        {GrownBar::Run::Row, {"Select", "Selection Size", "Pan"}},
                        {GrownBar::Run::WrappedRow, {"Box Select", "Pan", "Reset View"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.run));
    auto* bar = VornEngine::SceneObject::Create("Bar")->AddComponent<UI::RectTransform>();
    bar->SetParent(canvas->Transform(), false);
    std::array<UI::RectTransform*, 3> controls{};
    for (std::size_t i = 0; i < controls.size(); ++i) controls[i] = Button(*bar, c.labels[i], built);

    // The returned size is checked against a sum built up below: a column takes its widest control
    // and adds the heights, a row adds the widths and takes its tallest.
    const Vector2 used = GrownBar::LayOut(*bar, kGrown, built, c.run);
    Vector2 sum{0, 0};
    for (UI::RectTransform* control : controls) {
      SCOPED_TRACE(LabelOf(*control)->GetText());
      UI::Text& label = *LabelOf(*control);
      const auto& band = static_cast<const UI::RectTransform&>(*label.Transform());
      const UI::TextLayout& layout = label.Layout();
      // The exact font size shows that the text was not shrunk to fit. Equal line counts show that
      // no line was dropped, and half a unit of slack in the widths and edges absorbs rounding.
      EXPECT_EQ(layout.fontSize, kGrown);
      EXPECT_EQ(layout.visibleLineCount, layout.LineCount());
      for (const UI::TextLineInfo& line : layout.lines) EXPECT_LE(line.width, band.Rect().width + 0.5f);
      EXPECT_GE(Bottom(*static_cast<UI::RectTransform*>(control->Find("Icon"))), Top(band) - 0.5f);
      EXPECT_GE(control->SizeDelta().x, built.x);
      EXPECT_GE(control->SizeDelta().y, built.y);
      if (c.run == GrownBar::Run::Column) {
        EXPECT_EQ(control->SizeDelta().x, controls[0]->SizeDelta().x) << "a column's controls line up";
        sum = {std::max(sum.x, control->SizeDelta().x), sum.y + control->SizeDelta().y};
      } else if (c.run == GrownBar::Run::WrappedRow) {
        // Broken between words, each as wide as its widest word; all as high as the tallest, their icons alike.
        const bool words = label.GetText().find(' ') != std::string::npos;
        // "Box Select" and "Reset View" break into two lines, while "Pan" has no space to break at
        // and keeps one.
        EXPECT_EQ(layout.LineCount(), words ? 2 : 1);
        EXPECT_EQ(control->SizeDelta().y, controls[0]->SizeDelta().y);
        // Bands are equally high even over a single line, otherwise the icon above "Pan" would sit
        // lower than its neighbours.
        EXPECT_EQ(band.SizeDelta().y,
                  static_cast<const UI::RectTransform&>(*LabelOf(*controls[0])->Transform()).SizeDelta().y);
        if (words) {
          // A control as wide as the whole text plus its padding on both sides would not have
          // needed the break, so a broken label must make it narrower.
          EXPECT_LT(control->SizeDelta().x, label.PreferredWidthOf(label.GetText()) + 2 * GrownBar::kRowLabelPad);
        }
        sum = {sum.x + control->SizeDelta().x, std::max(sum.y, control->SizeDelta().y)};
      } else {
        EXPECT_EQ(layout.LineCount(), 1) << "a row's labels keep to one line";
        // Only the width may grow in a plain row, unlike the wrapped row, whose height follows its
        // tallest label.
        EXPECT_EQ(control->SizeDelta().y, built.y) << "a row keeps its height";
        sum = {sum.x + control->SizeDelta().x, std::max(sum.y, control->SizeDelta().y)};
      }
    }
    EXPECT_EQ(used, sum);

    // The second call works on the controls the first one grew, so it must undo every change:
    // control size, font size, the smallest size the text may shrink to, and band height.
    GrownBar::LayOut(*bar, ScreenLayout::kLabelSize, built, c.run);
    for (UI::RectTransform* control : controls) {
      EXPECT_EQ(control->SizeDelta(), built);
      EXPECT_EQ(LabelOf(*control)->FontSize(), ScreenLayout::kLabelSize);
      EXPECT_EQ(LabelOf(*control)->ResizeTextMinSize(), ScreenLayout::kMinLabelSize);
      EXPECT_EQ(static_cast<UI::RectTransform*>(LabelOf(*control)->Transform())->SizeDelta().y,
                ScreenLayout::kLabelBand);
    }
  }
}

}  // namespace
}  // namespace Tavrin
