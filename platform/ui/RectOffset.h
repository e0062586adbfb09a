/*
 * Stores four independent insets and adds opposite ones; values are not clamped, so a negative
 * side is kept and lowers its total.
 */
#pragma once
// Four whole-number insets of a rectangle, as a layout group's padding.

namespace VornEngine::UI {

class RectOffset {
 public:
  constexpr RectOffset() = default;
  // The order is left, right, top, bottom: RectOffset(1, 2, 3, 4) has a horizontal total of 3 and
  // a vertical total of 7.
  constexpr RectOffset(int left, int right, int top, int bottom)
      : m_left(left), m_right(right), m_top(top), m_bottom(bottom) {}

  // ---- Sides ----
  constexpr int Left() const { return m_left; }
  constexpr void SetLeft(int value) { m_left = value; }
  constexpr int Right() const { return m_right; }
  constexpr void SetRight(int value) { m_right = value; }
  constexpr int Top() const { return m_top; }
  constexpr void SetTop(int value) { m_top = value; }
  constexpr int Bottom() const { return m_bottom; }
  constexpr void SetBottom(int value) { m_bottom = value; }

  // ---- Totals ----
  constexpr int Horizontal() const { return m_left + m_right; }
  constexpr int Vertical() const { return m_top + m_bottom; }

  // Equal only when the four sides match, not merely the totals.
  constexpr bool operator==(const RectOffset&) const = default;

 private:
  int m_left = 0;
  int m_right = 0;
  int m_top = 0;
  int m_bottom = 0;
};

}  // namespace VornEngine::UI
