// Tooltips: wrapping, the delay and fades with the pointer, re-entry, fitting into the layer, and toggled texts.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Utf8.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UIFactory.h"
#include "testing/EngineTest.h"
#include "ui_controls/ToggleTooltip.h"
#include "ui_controls/Tooltip.h"
#include "ui_controls/TooltipLayer.h"

namespace Arbelt::UIControls {
namespace {

using VornEngine::Ref;
using VornEngine::Vector2;
using VornEngine::UI::RectTransform;

// Checks how tooltip text is wrapped, and how a panel appears, fades, moves and is replaced as the
// scripted mouse enters and leaves an element. The wrapping test calls the static SplitToLines;
// the others share a canvas with one 100 by 40 element that carries a Tooltip, steered by Hover,
// Leave and timed ticks. Panel gives the current panel or null, and tests that watch it disappear
// hold it in a Ref, which turns empty once the panel is destroyed.
TEST(TooltipWrapTest, LinesStopAtOneHundredCodePoints) {
  EXPECT_EQ(Tooltip::SplitToLines(std::string(250, 'x'), 100),
            (std::vector<std::string>{std::string(100, 'x'), std::string(100, 'x'), std::string(50, 'x') + " "}));
  EXPECT_EQ(Tooltip::SplitToLines("short words", 100), std::vector<std::string>{"short words "});
  // The words need 90 + 1 + 19 = 110 characters, over the limit of 100, so the break falls at the
  // blank. The first line loses that blank, while the last line gets one appended.
  const std::string ninety(90, 'a');
  EXPECT_EQ(Tooltip::SplitToLines(ninety + " twentycharacterword", 100),
            (std::vector<std::string>{ninety, "twentycharacterword "}));

  std::string accents;
  // The text is 150 characters but 300 bytes. A limit counted in bytes would give more than two
  // lines, and one cut at an odd byte would split a character, which the validity check below
  // would catch.
  for (int i = 0; i < 150; ++i) accents += "\xC3\xA9";  // é, two bytes each
  const auto lines = Tooltip::SplitToLines(accents, 100);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].size(), 200u) << "100 code points";
  EXPECT_EQ(lines[1].size(), 101u) << "50 code points and the blank";
  for (const std::string& line : lines) EXPECT_TRUE(VornEngine::Utf8::IsValid(line));
}

class TooltipTest : public Tavrin::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    VornEngine::UI::UIFactory::CreateEventSystem();
    canvas = VornEngine::UI::UIFactory::CreateCanvas()->SceneObject()->GetComponent<RectTransform>();
    element = VornEngine::SceneObject::Create("Element")->AddComponent<RectTransform>();
    element->SetParent(canvas, false);
    element->SetSizeDelta({100, 40});
    element->SceneObject()->AddComponent<VornEngine::UI::Image>();
    tooltip = element->SceneObject()->AddComponent<Tooltip>();
    Tick();
  }
  // Points at the element's centre and ticks for just 0.01 s, so the pointer is noticed while the
  // show delay has hardly begun.
  void Hover() {
    std::array<VornEngine::Vector3, 4> c;
    element->GetWorldCorners(c);
    Input().MoveMouse({(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2});
    Tick(0.01f);
  }
  // The corner position is off the element, which is centred on the canvas in most tests or pushed
  // to its right edge.
  void Leave() {
    Input().MoveMouse({2, 2});
    Tick(0.01f);
  }

  RectTransform* canvas = nullptr;
  RectTransform* element = nullptr;
  Tooltip* tooltip = nullptr;
};

TEST_F(TooltipTest, ShowsAfterTheDelayFadesAndGoesOnceHidden) {
  Hover();
  Ref<TooltipUI> panel = tooltip->Panel();
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->Text(), "Tooltip ");
  // Up to here about 0.41 s have passed since the hover and the panel is still clear; after three
  // more ticks, at about 0.71 s, it has begun to show. The delay has to end between the two.
  Tick(4, 0.1f);
  EXPECT_EQ(panel->Alpha(), 0.0f) << "still waiting";
  Tick(3, 0.1f);
  EXPECT_GT(panel->Alpha(), 0.0f);
  Tick(30, 0.1f);
  EXPECT_GT(panel->Alpha(), 0.99f);
  Leave();
  Tick(30, 0.1f);
  EXPECT_FALSE(panel) << "faded out and destroyed";
  EXPECT_EQ(tooltip->Panel(), nullptr);
}

TEST_F(TooltipTest, LeavingDuringTheDelayNeverShowsAndReentryWhileFadingNeedsNoDelay) {
  Hover();
  Ref<TooltipUI> panel = tooltip->Panel();
  // The pointer leaves after about 0.2 s, well before the delay seen in the test above can end.
  Tick(0.2f);
  Leave();
  float highest = 0.0f;
  // The loop ends early once the panel is gone. The second check is needed because the tick itself
  // may destroy the panel, and its alpha must not be read after that.
  for (int i = 0; i < 30 && panel; ++i) {
    Tick(0.1f);
    if (panel) highest = std::max(highest, panel->Alpha());
  }
  EXPECT_EQ(highest, 0.0f);
  EXPECT_FALSE(panel);

  Hover();
  panel = tooltip->Panel();
  Tick(20, 0.1f);
  Leave();
  Tick(0.1f);
  const float fading = panel->Alpha();
  ASSERT_GT(fading, 0.01f);
  // One tick of 0.1 s is far shorter than the delay, so a rising alpha means that the fade was
  // reversed without waiting again.
  Hover();
  Tick(0.1f);
  EXPECT_GT(panel->Alpha(), fading) << "shown again at once";
}

TEST_F(TooltipTest, APanelPastTheLayersRightEdgeMovesBackInside) {
  auto* layer = VornEngine::SceneObject::Create("Layer")->AddComponent<RectTransform>();
  layer->SetParent(canvas, false);
  // Anchors from 0 to 1 with a zero size delta stretch the layer over the whole canvas, so the two
  // right edges are the same.
  layer->SetAnchorMin({0, 0});
  layer->SetAnchorMax({1, 1});
  layer->SetSizeDelta({0, 0});
  layer->SceneObject()->AddComponent<TooltipLayer>();
  layer->SetAsFirstSibling();
  // With its centre 20 units inside the edge, the 100-unit element reaches 30 past it, and its
  // centre stays on the canvas for Hover to point at.
  element->SetAnchoredPosition({canvas->Rect().width / 2 - 20, 0});  // over the canvas's right edge
  tooltip->SetLayer(layer);
  Hover();
  TooltipUI* panel = tooltip->Panel();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->Transform()->Parent(), layer);
  Tick();
  std::array<VornEngine::Vector3, 4> p;
  std::array<VornEngine::Vector3, 4> l;
  panel->RectTransform()->GetWorldCorners(p);
  layer->GetWorldCorners(l);
  // This guards the test itself: without an overhang, the check after Fit would pass even if Fit
  // did nothing.
  ASSERT_GT(p[2].x, l[2].x) << "placed past the edge";
  panel->Fit();
  panel->RectTransform()->GetWorldCorners(p);
  EXPECT_NEAR(p[2].x, l[2].x, 0.01f);
}

TEST_F(TooltipTest, ToggledTextsReplaceTheShownPanel) {
  auto* toggle = element->SceneObject()->AddComponent<VornEngine::UI::Toggle>();
  element->SceneObject()->AddComponent<ToggleTooltip>();
  // The tick lets the new component put its text for the off state on the tooltip, replacing the
  // default.
  Tick();
  EXPECT_EQ(tooltip->Text(), "Off Tooltip ");
  Hover();
  Ref<TooltipUI> first = tooltip->Panel();
  // No tick follows, so the old panel must be destroyed and a new one with the other text made
  // within this call.
  toggle->SetIsOn(true);
  EXPECT_FALSE(first) << "refreshed";
  ASSERT_NE(tooltip->Panel(), nullptr);
  EXPECT_EQ(tooltip->Panel()->Text(), "On Tooltip ");
}

}  // namespace
}  // namespace Arbelt::UIControls
