#pragma once
// Children in a grid of equal cells, filled from a start corner along a start axis, as many per line as fit (or a
// fixed count of columns or rows). The block of used cells is placed by the child alignment.

#include "platform/ui/LayoutGroup.h"

namespace VornEngine::UI {

class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
  enum class Axis { Horizontal = 0, Vertical = 1 };
  enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

  GridLayoutGroup() = default;

  // ---- Settings ----
  Corner StartCorner() const { return m_startCorner; }
  void SetStartCorner(Corner corner) { SetProperty(m_startCorner, corner); }
  Axis StartAxis() const { return m_startAxis; }
  void SetStartAxis(Axis axis) { SetProperty(m_startAxis, axis); }
  const Vector2& CellSize() const { return m_cellSize; }
  void SetCellSize(const Vector2& size) { SetProperty(m_cellSize, size); }
  const Vector2& Spacing() const { return m_spacing; }
  void SetSpacing(const Vector2& spacing) { SetProperty(m_spacing, spacing); }
  Constraint GetConstraint() const { return m_constraint; }
  void SetConstraint(Constraint constraint) { SetProperty(m_constraint, constraint); }
  int ConstraintCount() const { return m_constraintCount; }
  void SetConstraintCount(int count);  // at least 1

  // ---- Layout ----
  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override;

 private:
  // Sizes on the horizontal pass, positions on the vertical one, when the group's width is known.
  void SetCellsAlongAxis(int axis);

  Corner m_startCorner = Corner::UpperLeft;
  Axis m_startAxis = Axis::Horizontal;
  Vector2 m_cellSize{100.0f, 100.0f};
  Vector2 m_spacing{0.0f, 0.0f};
  Constraint m_constraint = Constraint::Flexible;
  int m_constraintCount = 2;
};

}  // namespace VornEngine::UI
