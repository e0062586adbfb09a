#include "app/editing_screen/ToolbarGrid.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "app/editing_screen/ScreenLayout.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Tavrin {

namespace {

namespace UI = VornEngine::UI;
using L = ScreenLayout;

// How wide the text is at this size: the label measures at its own.
float WidthAt(const UI::Text& label, std::string_view text, float size) {
  return label.PreferredWidthOf(text) * size / static_cast<float>(std::max(1, label.FontSize()));
}

template <class F>
void ForEachWord(const std::string& text, F&& visit) {
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t space = std::min(text.find(' ', start), text.size());
    if (space > start) visit(std::string_view(text).substr(start, space - start));
    start = space + 1;
  }
}

// A cell's label: the text of the button that fills the cell.
UI::Text* LabelOf(VornEngine::Transform& cell) {
  return cell.SceneObject()->GetComponentInChildren<UI::Text>(true);
}

void SizeAs(UI::Text& label, float size, float least) {
  label.SetFontSize(static_cast<int>(size));
  label.SetResizeTextForBestFit(true);
  label.SetResizeTextMinSize(static_cast<int>(least));
  label.SetResizeTextMaxSize(static_cast<int>(size));
}

// The lines a grown cell's label takes.
int GrownLines(const UI::Text& label, float labelSize, float side) {
  return ToolbarGrid::LinesAt(label, labelSize, side - 2 * ToolbarGrid::kLabelPad);
}

float BandFor(int lines, float labelSize) {
  return std::ceil(static_cast<float>(lines) * labelSize * ToolbarGrid::kLineHeight);
}

// One cell's label and icon for labels of this size in cells of this width.
void LayOutCell(VornEngine::Transform& cell, float labelSize, float side) {
  UI::Text* label = LabelOf(cell);
  if (label == nullptr) return;
  auto& band = static_cast<UI::RectTransform&>(*label->Transform());
  auto* iconRect = static_cast<UI::RectTransform*>(cell.Find("Icon"));
  UI::Image* icon = iconRect ? iconRect->SceneObject()->GetComponent<UI::Image>() : nullptr;
  if (labelSize <= L::kLabelSize) {
    SizeAs(*label, L::kLabelSize, L::kMinLabelSize);
    label->SetHorizontalOverflow(UI::Text::HorizontalWrapMode::Overflow);
    if (icon == nullptr) return;
    L::StackIconOverLabel(*icon, band);
    L::BreakBetweenWords(*label, side - 2 * ToolbarGrid::kLabelPad);
    return;
  }
  SizeAs(*label, labelSize, labelSize);
  const int lines = GrownLines(*label, labelSize, side);
  label->SetHorizontalOverflow(lines > 1 ? UI::Text::HorizontalWrapMode::Wrap
                                         : UI::Text::HorizontalWrapMode::Overflow);
  // A label alone fills its cell; under an icon it takes a band of its lines, the icon the rest.
  if (icon == nullptr || band.AnchorMax().y > 0) return;
  const float height = BandFor(lines, labelSize);
  band.SetSizeDelta({band.SizeDelta().x, height});
  const float margin = std::ceil(ToolbarGrid::kIconMargin * labelSize);
  iconRect->SetOffsetMin({margin, height});
  iconRect->SetOffsetMax({-margin, -margin});
}

// The height of grown cells this wide: whole rows in the view's height, each at least as high as built and as the
// tallest label and the least icon room need.
float RowHeight(UI::RectTransform& content, float labelSize, float side, float view) {
  if (!(view > 0)) return side;
  int lines = 1;
  for (int i = 0; i < content.ChildCount(); ++i) {
    if (const UI::Text* label = LabelOf(*content.GetChild(i))) {
      lines = std::max(lines, GrownLines(*label, labelSize, side));
    }
  }
  const float least =
      std::max(L::kCell, BandFor(lines, labelSize) + (ToolbarGrid::kIconRoom + ToolbarGrid::kIconMargin) * labelSize);
  // As many rows as square cells would show whole, one more where the view's remainder leaves room for it.
  int rows = std::max(1, static_cast<int>(view / side));
  if (view / static_cast<float>(rows + 1) >= least) ++rows;
  return std::max(least, std::floor(view / static_cast<float>(rows)));
}

}  // namespace

int ToolbarGrid::LinesAt(const UI::Text& label, float labelSize, float width) {
  int lines = 1;
  std::string line;
  ForEachWord(label.GetText(), [&](std::string_view word) {
    std::string longer = line.empty() ? std::string(word) : line + ' ' + std::string(word);
    if (!line.empty() && WidthAt(label, longer, labelSize) > width) {
      ++lines;
      line = std::string(word);
    } else {
      line = std::move(longer);
    }
  });
  return lines;
}

float ToolbarGrid::WidestWord(const UI::Text& label, float labelSize) {
  float widest = 0;
  ForEachWord(label.GetText(), [&](std::string_view word) { widest = std::max(widest, WidthAt(label, word, labelSize)); });
  return widest;
}

float ToolbarGrid::CellFor(UI::RectTransform& content, float labelSize) {
  if (labelSize <= L::kLabelSize) return L::kCell;
  // As wide as the widest word: more cells fit a row than cells grown as much as the labels would leave.
  float side = L::kCell;
  for (int i = 0; i < content.ChildCount(); ++i) {
    const UI::Text* label = LabelOf(*content.GetChild(i));
    if (label == nullptr) continue;
    // A unit more each side: glyphs drawn at the grown size come out a little wider than the width scaled to it.
    ForEachWord(label->GetText(), [&](std::string_view word) {
      side = std::max(side, std::ceil(WidthAt(*label, word, labelSize) + 2 * kLabelPad + 2));
    });
  }
  return side;
}

float ToolbarGrid::SpreadAcross(float side, float width, float spacing, int cells) {
  const float room = width - kScrollbarRoom;
  if (!(room > side) || cells < 1) return side;
  // A grid of one row is spread over its own cells.
  const float columns = std::min(std::floor((room + spacing) / (side + spacing)), static_cast<float>(cells));
  return std::max(side, std::floor((room - (columns - 1) * spacing) / columns));
}

void ToolbarGrid::LayOut(UI::RectTransform& content, float labelSize, float view, float width) {
  auto* grid = content.SceneObject()->GetComponent<UI::GridLayoutGroup>();
  if (grid == nullptr) return;
  const float side = CellFor(content, labelSize);
  int cells = 0;
  for (int i = 0; i < content.ChildCount(); ++i) cells += content.GetChild(i)->SceneObject()->ActiveSelf() ? 1 : 0;
  const float across = SpreadAcross(side, width, grid->Spacing().x, cells);
  // As built, but spread across the width, the cells and labels stay as they are.
  const bool built = labelSize <= L::kLabelSize;
  if (built && grid->CellSize().y == L::kCell && (grid->CellSize().x == L::kCell || grid->CellSize().x == across)) {
    grid->SetCellSize({across, L::kCell});
    return;
  }
  grid->SetCellSize({across, built ? side : RowHeight(content, labelSize, side, view)});
  // The labels are laid out for the cell's width before the spread, which only adds room beside them.
  for (int i = 0; i < content.ChildCount(); ++i) LayOutCell(*content.GetChild(i), labelSize, side);
}

}  // namespace Tavrin
