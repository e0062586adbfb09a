#pragma once
// An axis-aligned 2D rectangle: position (x, y) of its minimum corner and its size. Screen rectangles are in
// pixels from the bottom left, y up.

#include "platform/engine/Vector2.h"

namespace VornEngine {

struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  // Spelled out so that parenthesised construction also builds where the compiler does not yet take it for
  // aggregates; the type stays trivially copyable.
  constexpr Rect() = default;
  constexpr Rect(float x, float y, float width, float height) : x(x), y(y), width(width), height(height) {}

  // ---- Construction ----
  static constexpr Rect MinMaxRect(float xMin, float yMin, float xMax, float yMax) {
    return {xMin, yMin, xMax - xMin, yMax - yMin};
  }
  static const Rect zero;

  // ---- Edges and corners ----
  constexpr float XMin() const { return x; }
  constexpr float XMax() const { return x + width; }
  constexpr float YMin() const { return y; }
  constexpr float YMax() const { return y + height; }
  // Each moves one edge and keeps the opposite one.
  constexpr void SetXMin(float value) {
    width = XMax() - value;
    x = value;
  }
  constexpr void SetXMax(float value) { width = value - x; }
  constexpr void SetYMin(float value) {
    height = YMax() - value;
    y = value;
  }
  constexpr void SetYMax(float value) { height = value - y; }
  constexpr Vector2 Position() const { return {x, y}; }
  constexpr Vector2 Size() const { return {width, height}; }
  constexpr Vector2 Min() const { return {XMin(), YMin()}; }
  constexpr Vector2 Max() const { return {XMax(), YMax()}; }
  constexpr Vector2 Center() const { return {x + width / 2.0f, y + height / 2.0f}; }
  // Moves the rectangle, keeping its size.
  constexpr void SetCenter(const Vector2& center) {
    x = center.x - width / 2.0f;
    y = center.y - height / 2.0f;
  }

  // ---- Queries ----
  // The minimum edges are inside, the maximum edges outside, so that rectangles tiling a plane share no point.
  constexpr bool Contains(const Vector2& point) const {
    return point.x >= XMin() && point.x < XMax() && point.y >= YMin() && point.y < YMax();
  }
  // Rectangles that only touch do not overlap.
  constexpr bool Overlaps(const Rect& other) const {
    return other.XMax() > XMin() && other.XMin() < XMax() && other.YMax() > YMin() && other.YMin() < YMax();
  }

  // ---- Operators ----
  // Exact, field by field.
  constexpr bool operator==(const Rect&) const = default;
};

inline constexpr Rect Rect::zero{0, 0, 0, 0};

}  // namespace VornEngine
