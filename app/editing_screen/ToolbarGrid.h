#pragma once
// A toolbar's grid of square command buttons (the Create, Edit, Select, UV and Materials panels) where the canvas's
// units are too small for its labels to be read (a phone): the cells grow with their labels, so fewer fit a row and
// the panel scrolls through more rows. Tablets and desktop windows keep the grid as built.

#include "platform/ui/RectTransform.h"

namespace VornEngine::UI {
class Text;
}  // namespace VornEngine::UI

namespace Tavrin {

struct ToolbarGrid {
  // The width of the grid's cells for labels of this many units: `ScreenLayout::kCell` at `ScreenLayout::kLabelSize`
  // or less; larger, as wide as the widest word of the grid's labels needs at that size (never under `kCell`).
  static float CellFor(VornEngine::UI::RectTransform& content, float labelSize);
  // How many lines a label's words take at this size across this width, broken only between words.
  static int LinesAt(const VornEngine::UI::Text& label, float labelSize, float width);
  // How wide the widest of a label's words is at this size.
  static float WidestWord(const VornEngine::UI::Text& label, float labelSize);
  // Lays the grid (the scroll view's content, a grid layout group of buttons) out for labels of this size: as built at
  // `ScreenLayout::kLabelSize` or less (a grid grown before is given back its built cells and labels); larger, cells
  // `CellFor` wide, every label at that size and never smaller, on as many lines as its words need, its icon above
  // them. The cells are as high as whole rows fill the scroll view's height (`view`; square where it is 0), so that
  // no row opens half shown, though never lower than built nor so low that a label's lines leave its icon less than
  // `kIconRoom` labels.
  // Across a grid this wide (0: as wide as the cells come), the cells are spread to fill it whole rows, clear of the
  // scroll bar's room at its right, so no empty block is left beside the last column nor a column under the bar.
  static void LayOut(VornEngine::UI::RectTransform& content, float labelSize, float view = 0, float width = 0);
  // The width of cells at least `side` wide that fill a row of a grid this wide, less the scroll bar's room, with this
  // spacing between them, or fill it with all `cells` where they take one row; `side` where the grid is no wider
  // than a cell.
  static float SpreadAcross(float side, float width, float spacing, int cells);
  // Kept free at a grid's right for its scroll bar, which shows where the rows are more than the panel holds.
  static constexpr float kScrollbarRoom = 20;
  // The least room a grown cell keeps for its icon, in label sizes, and the margin kept between a grown cell's icon
  // and its top and sides: the tallest icons' lines (a cylinder, a pipe) run to their picture's edges.
  static constexpr float kIconRoom = 1.5f;
  static constexpr float kIconMargin = 0.4f;
  // Kept clear on each side of a cell's label.
  static constexpr float kLabelPad = 4;
  // A grown label's line, a little more than its font size.
  static constexpr float kLineHeight = 1.2f;
};

}  // namespace Tavrin
