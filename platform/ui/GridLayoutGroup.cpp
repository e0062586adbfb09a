/*
 * Reports how much room a grid of equal cells needs, then sizes and places the children in it. The
 * two Calculate methods turn the child count and the constraint into columns and rows; the
 * vertical one, when flexible, depends on the width the group has by then. SetCellsAlongAxis
 * counts the cells again from the group's current rectangle, so the horizontal passes must come
 * before the vertical ones.
 */
#include "platform/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/ui/RectTransform.h"

namespace VornEngine::UI {
namespace {
// Rounds up without adding to count first, which could overflow when per is INT_MAX. For 7
// children at 3 per line: 2 full lines and 1 more, so 3.
int CeilDiv(int count, int per) { return per <= 0 ? count : count / per + (count % per > 0 ? 1 : 0); }

// How many cells fit on a line of the given length; no positive step fits any number.
int CellsThatFit(float length, float padding, float cell, float spacing) {
  if (cell + spacing <= 0.0f) return INT_MAX;
  // A line of n cells has n - 1 gaps, so one spacing is added before dividing: length 340, padding
  // 20, cell 100 and spacing 10 give 330 / 110 = 3. The small extra keeps an exact fit from
  // rounding down to 2.
  float fit = std::floor((length - padding + spacing + 0.001f) / (cell + spacing));
  // Negated so that a NaN, like a line too short for one cell, gives 1.
  if (!(fit >= 1.0f)) return 1;
  return fit >= static_cast<float>(INT_MAX) ? INT_MAX : static_cast<int>(fit);
}
}  // namespace

void GridLayoutGroup::SetConstraintCount(int count) { SetProperty(m_constraintCount, std::max(1, count)); }

// ---- Layout ----

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
  LayoutGroup::CalculateLayoutInputHorizontal();
  int count = static_cast<int>(RectChildren().size());
  int minColumns = 1;
  int preferredColumns = 1;
  if (m_constraint == Constraint::FixedColumnCount) {
    minColumns = preferredColumns = m_constraintCount;
  } else if (m_constraint == Constraint::FixedRowCount) {
    minColumns = preferredColumns = CeilDiv(count, m_constraintCount);
  } else {
    // Aims for a roughly square grid: 10 children prefer 4 columns.
    preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
  }
  float padding = static_cast<float>(Padding().Horizontal());
  float step = m_cellSize.x + m_spacing.x;
  // Each step includes a spacing and the last cell has none after it, so one is taken off.
  SetLayoutInputForAxis(padding + step * static_cast<float>(minColumns) - m_spacing.x,
                        padding + step * static_cast<float>(preferredColumns) - m_spacing.x, -1.0f, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
  int count = static_cast<int>(RectChildren().size());
  int minRows = 0;
  if (m_constraint == Constraint::FixedColumnCount) {
    minRows = CeilDiv(count, m_constraintCount);
  } else if (m_constraint == Constraint::FixedRowCount) {
    minRows = m_constraintCount;
  } else {
    int columns = CellsThatFit(OwnRect().Rect().width, static_cast<float>(Padding().Horizontal()), m_cellSize.x,
                               m_spacing.x);
    minRows = CeilDiv(count, columns);
  }
  float space = static_cast<float>(Padding().Vertical()) + (m_cellSize.y + m_spacing.y) * static_cast<float>(minRows) -
                m_spacing.y;
  // Minimum and preferred are equal, because the row count is already settled here.
  SetLayoutInputForAxis(space, space, -1.0f, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() { SetCellsAlongAxis(0); }
void GridLayoutGroup::SetLayoutVertical() { SetCellsAlongAxis(1); }

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
  const std::vector<Ref<RectTransform>>& children = RectChildren();
  int count = static_cast<int>(children.size());
  if (axis == 0) {
    for (const Ref<RectTransform>& ref : children) {
      if (RectTransform* child = ref.Get()) SetChildAnchorsAndSize(*child, m_cellSize);
    }
    return;
  }
  VornEngine::Rect own = OwnRect().Rect();
  int columns = 1;
  int rows = 1;
  if (m_constraint == Constraint::FixedColumnCount) {
    columns = m_constraintCount;
    rows = std::max(1, CeilDiv(count, columns));
  } else if (m_constraint == Constraint::FixedRowCount) {
    rows = m_constraintCount;
    columns = std::max(1, CeilDiv(count, rows));
  } else {
    columns = CellsThatFit(own.width, static_cast<float>(Padding().Horizontal()), m_cellSize.x, m_spacing.x);
    rows = CellsThatFit(own.height, static_cast<float>(Padding().Vertical()), m_cellSize.y, m_spacing.y);
  }
  int perLine = m_startAxis == Axis::Horizontal ? columns : rows;
  // The block covers the cells in use, not all that would fit, so that alignment places what is
  // seen: 2 children where 3 columns fit use 2. The inner max keeps the clamp's upper bound at 1
  // or more when there are no children.
  int usedColumns = 0;
  int usedRows = 0;
  if (m_startAxis == Axis::Horizontal) {
    usedColumns = std::clamp(columns, 1, std::max(1, count));
    usedRows = m_constraint == Constraint::FixedRowCount ? std::min(rows, count)
                                                          : std::clamp(rows, 1, std::max(1, CeilDiv(count, perLine)));
  } else {
    usedRows = std::clamp(rows, 1, std::max(1, count));
    usedColumns = m_constraint == Constraint::FixedColumnCount
                      ? std::min(columns, count)
                      : std::clamp(columns, 1, std::max(1, CeilDiv(count, perLine)));
  }
  Vector2 required{static_cast<float>(usedColumns) * m_cellSize.x + static_cast<float>(usedColumns - 1) * m_spacing.x,
                   static_cast<float>(usedRows) * m_cellSize.y + static_cast<float>(usedRows - 1) * m_spacing.y};
  Vector2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
  // Relies on the numbering of Corner: the low bit means right, the next one lower. LowerLeft, 2,
  // gives 0 and 1.
  int cornerX = static_cast<int>(m_startCorner) % 2;
  int cornerY = static_cast<int>(m_startCorner) / 2;
  for (int i = 0; i < count; ++i) {
    RectTransform* child = children[i].Get();
    // A lost child still uses up its index, so its cell stays empty.
    if (!child) continue;
    // With 3 per line, child 5 lands at column 2, row 1 on a horizontal start axis, and at column
    // 1, row 2 on a vertical one. A right-hand corner then mirrors the column within the used
    // block: 2 of 3 becomes 0.
    int x = m_startAxis == Axis::Horizontal ? i % perLine : i / perLine;
    int y = m_startAxis == Axis::Horizontal ? i / perLine : i % perLine;
    if (cornerX == 1) x = usedColumns - 1 - x;
    if (cornerY == 1) y = usedRows - 1 - y;
    SetChildAlongAxis(*child, 0, start.x + (m_cellSize.x + m_spacing.x) * static_cast<float>(x), m_cellSize.x);
    SetChildAlongAxis(*child, 1, start.y + (m_cellSize.y + m_spacing.y) * static_cast<float>(y), m_cellSize.y);
  }
}

}  // namespace VornEngine::UI
