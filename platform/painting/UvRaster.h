#pragma once
// Visits the texels whose centres lie in a triangle of texture coordinates: texel (i, j) has its centre at
// ((i + 0.5) / width, (j + 0.5) / height), coordinates outside 0..1 repeat. Edges and corners count, so texels on an
// edge two triangles share are met by both.

#include <algorithm>
#include <cmath>

#include "platform/engine/Vector2.h"

namespace Painting {

struct TexelBox {
  int x0, y0, x1, y1;  // inclusive, in unwrapped texel numbers
};

// visit(x, y, w1, w2) with x, y wrapped into the texture and w1, w2 the weights of corners b and c. Only texels
// inside the box (unwrapped) are visited.
template <class Visit>
void RasterizeUvTriangle(VornEngine::Vector2 a, VornEngine::Vector2 b, VornEngine::Vector2 c, int width, int height,
                         TexelBox box, Visit&& visit) {
  // In texel units with centres on whole numbers.
  const double ax = a.x * width - 0.5, ay = a.y * height - 0.5;
  const double bx = b.x * width - 0.5, by = b.y * height - 0.5;
  const double cx = c.x * width - 0.5, cy = c.y * height - 0.5;
  const double area = (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
  if (!(std::abs(area) > 1e-12) || !std::isfinite(area)) return;
  const int x0 = std::max(box.x0, static_cast<int>(std::ceil(std::min({ax, bx, cx}))));
  const int x1 = std::min(box.x1, static_cast<int>(std::floor(std::max({ax, bx, cx}))));
  const int y0 = std::max(box.y0, static_cast<int>(std::ceil(std::min({ay, by, cy}))));
  const int y1 = std::min(box.y1, static_cast<int>(std::floor(std::max({ay, by, cy}))));
  if (x0 > x1 || y0 > y1) return;
  // The weights are linear in the texel position: step them rather than work each out anew.
  const double inverse = 1.0 / area;
  const double w1x = (cy - ay) * inverse, w1y = -(cx - ax) * inverse;
  const double w2x = -(by - ay) * inverse, w2y = (bx - ax) * inverse;
  constexpr double kEdge = -1e-9;
  const int firstX = ((x0 % width) + width) % width;
  for (int y = y0; y <= y1; ++y) {
    const int wrappedY = ((y % height) + height) % height;
    const double w1Row = (x0 - ax) * w1x + (y - ay) * w1y;
    const double w2Row = (x0 - ax) * w2x + (y - ay) * w2y;
    // The steps along the row where each weight stays at or above the edge, then the exact test inside them.
    double low = 0, high = x1 - x0;
    const double rows[3] = {w1Row, w2Row, 1.0 - w1Row - w2Row}, steps[3] = {w1x, w2x, -w1x - w2x};
    for (int k = 0; k < 3; ++k) {
      if (steps[k] > 0) {
        low = std::max(low, std::ceil((kEdge - rows[k]) / steps[k]) - 1);
      } else if (steps[k] < 0) {
        high = std::min(high, std::floor((kEdge - rows[k]) / steps[k]) + 1);
      } else if (rows[k] < kEdge) {
        high = -1;
      }
    }
    if (low > high) continue;
    const int from = static_cast<int>(low), to = static_cast<int>(high);
    int wrappedX = (firstX + from) % width;
    for (int step = from; step <= to; ++step, wrappedX = wrappedX + 1 == width ? 0 : wrappedX + 1) {
      const double w1 = w1Row + step * w1x, w2 = w2Row + step * w2x;
      if (w1 < kEdge || w2 < kEdge || 1.0 - w1 - w2 < kEdge) continue;
      visit(wrappedX, wrappedY, static_cast<float>(w1), static_cast<float>(w2));
    }
  }
}

// Every texel the triangle could reach.
inline TexelBox WholeTriangleBox() { return {-(1 << 30), -(1 << 30), 1 << 30, 1 << 30}; }

}  // namespace Painting
