// A toolbar's grid of command buttons grown for labels too small to read on a phone, and given back as built.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "app/editing_screen/ScreenLayout.h"
#include "app/editing_screen/ToolbarButtonTemplates.h"
#include "app/editing_screen/ToolbarGrid.h"
#include "core/UIButtonInfo.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/graphics/Sprite.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/UIFactory.h"
#include "testing/EngineTest.h"

namespace Tavrin {
namespace {

namespace UI = VornEngine::UI;
using Arbelt::QvCommon::UIButtonInfo;
using VornEngine::SceneObject;

class ToolbarGridTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    Testing::EngineTest::SetUp();
    UI::Canvas* canvas = UI::UIFactory::CreateCanvas();
    grid = SceneObject::Create("Content")->AddComponent<UI::RectTransform>();
    grid->SetParent(canvas->Transform(), false);
    grid->SetSizeDelta({1000, 1000});
    grid->SceneObject()->AddComponent<UI::GridLayoutGroup>()->SetCellSize({ScreenLayout::kCell, ScreenLayout::kCell});
  }

  UI::Text* Add(const char* prefab, const char* label) {
    auto* icon = std::string(prefab) == ToolbarButtonTemplates::kButton
                     ? VornEngine::Resources::Load<VornEngine::Sprite>("s_extrudeface")
                     : nullptr;
    records.push_back(UIButtonInfo::CreateButton(VornEngine::Resources::Load<SceneObject>(prefab), icon, label, grid,
                                                 [] { return true; }, [] { return true; }, [] {}, ""));
    return records.back()->Go->GetComponentInChildren<UI::Text>(true);
  }

  float Cell() const { return grid->SceneObject()->GetComponent<UI::GridLayoutGroup>()->CellSize().x; }

  UI::RectTransform* grid = nullptr;
  std::vector<std::shared_ptr<UIButtonInfo>> records;
};

std::array<float, 4> Corners(const UI::RectTransform& rect) {
  std::array<VornEngine::Vector3, 4> c;
  rect.GetWorldCorners(c);
  return {c[0].x, c[0].y, c[2].x, c[2].y};
}

// Grown, every label is drawn at the readable size on whole lines inside its cell, under its icon; a word too wide for
// the grown cell widens every cell. As built again, the cells and labels are what the toolbar made.
TEST_F(ToolbarGridTest, GrownCellsHoldTheirLabelsWholeAtTheReadableSizeAndComeBackAsBuilt) {
  std::vector<UI::Text*> labels = {Add(ToolbarButtonTemplates::kButton, "Subdivide"),
                                   Add(ToolbarButtonTemplates::kButton, "Convert to Tri/Quads"),
                                   Add(ToolbarButtonTemplates::kButton, "Select Connected Faces"),
                                   Add(ToolbarButtonTemplates::kLowerButton, "Assign Material")};
  UIButtonInfo::CreateSpacer(VornEngine::Resources::Load<SceneObject>(ToolbarButtonTemplates::kBlank), grid,
                             [] { return true; });
  constexpr float kGrown = 40;
  ToolbarGrid::LayOut(*grid, kGrown);
  UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*grid);
  EXPECT_GT(Cell(), ScreenLayout::kCell);
  for (UI::Text* label : labels) {
    SCOPED_TRACE(label->GetText());
    const auto& rect = static_cast<const UI::RectTransform&>(*label->Transform());
    const UI::TextLayout& layout = label->Layout();
    EXPECT_EQ(layout.fontSize, kGrown);
    EXPECT_EQ(layout.visibleLineCount, layout.LineCount()) << "no line is cut off below";
    for (const UI::TextLineInfo& line : layout.lines) EXPECT_LE(line.width, rect.Rect().width + 0.5f);
    if (auto* icon = static_cast<UI::RectTransform*>(label->Transform()->Parent()->Find("Icon"))) {
      EXPECT_GE(Corners(*icon)[1], Corners(rect)[3] - 0.5f) << "the icon stands above the label's lines";
    }
  }

  UI::Text* wide = Add(ToolbarButtonTemplates::kButton, "Extraordinarily");
  const float width = wide->PreferredWidthOf("Extraordinarily") * kGrown / static_cast<float>(wide->FontSize());
  ToolbarGrid::LayOut(*grid, kGrown);
  EXPECT_GE(Cell(), width + 2 * ToolbarGrid::kLabelPad);

  // In a scroll view of a given height the rows open whole, each still high enough for its icon over its lines.
  for (const float view : {400.0f, 700.0f}) {
    SCOPED_TRACE(view);
    ToolbarGrid::LayOut(*grid, kGrown, view);
    const float height = grid->SceneObject()->GetComponent<UI::GridLayoutGroup>()->CellSize().y;
    const float rows = std::floor(view / height);
    EXPECT_GE(rows, 1);
    EXPECT_LT(view - rows * height, rows) << "a row opens half shown";
    EXPECT_GE(height, 3 * kGrown * ToolbarGrid::kLineHeight + ToolbarGrid::kIconRoom * kGrown - 1);
  }

  ToolbarGrid::LayOut(*grid, ScreenLayout::kLabelSize);
  EXPECT_EQ(Cell(), ScreenLayout::kCell);
  EXPECT_EQ(grid->SceneObject()->GetComponent<UI::GridLayoutGroup>()->CellSize().y, ScreenLayout::kCell);
  EXPECT_EQ(labels[0]->FontSize(), ScreenLayout::kLabelSize);
  EXPECT_EQ(labels[0]->ResizeTextMinSize(), ScreenLayout::kMinLabelSize);
  EXPECT_EQ(static_cast<UI::RectTransform*>(labels[0]->Transform())->SizeDelta().y, ScreenLayout::kLabelBand);
  EXPECT_EQ(static_cast<UI::RectTransform*>(labels[2]->Transform())->SizeDelta().y, ScreenLayout::kTwoLineBand)
      << "a label too wide for the built cell is on two lines again";
}

// Cells spread to fill a row of the grid less the scroll bar's room: as many columns as fit, or the cells of one row.
TEST(ToolbarGridSpread, CellsFillTheirRowClearOfTheScrollBar) {
  struct Case {
    float side, width, spacing;
    int cells;
    float expected;
  };
  const Case cases[] = {
      {150, 1000, 0, 20, 163},  // six columns across 980
      {150, 1000, 10, 20, 155},  // six, with five gaps of 10
      {150, 1000, 0, 3, 326},   // one row of three
      {150, 160, 0, 20, 150},   // narrower than a cell and the bar: as it is
      {150, 1000, 0, 0, 150},   // nothing to spread
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " wide, " + std::to_string(c.cells) + " cells");
    const float cell = ToolbarGrid::SpreadAcross(c.side, c.width, c.spacing, c.cells);
    EXPECT_EQ(cell, c.expected);
    EXPECT_GE(cell, c.side);
  }
}

}  // namespace
}  // namespace Tavrin
