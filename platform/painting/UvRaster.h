#pragma once
// Visits the texels whose centres lie in a triangle of texture coordinates, one by one or a row's run at a time:
// texel (i, j) has its centre at ((i + 0.5) / width, (j + 0.5) / height), coordinates outside 0..1 repeat. Edges and
// corners count, so texels on an edge two triangles share are met by both.

#include <algorithm>
#include <cmath>

#include "platform/engine/Vector2.h"

namespace Painting {

struct TexelBox {
  int x0, y0, x1, y1;  // inclusive, in unwrapped texel numbers
};

// A run of texels on one row whose centres all lie in the triangle.
struct TexelRun {
  int y;         // unwrapped row number
  int wrappedY;  // the row in the texture
  int x;         // unwrapped column of the first texel
  int count;     // at least 1
  double w1, w2;    // the weights of corners b and c at the first texel's centre
  double w1x, w2x;  // what they gain per texel along the row
};

// The texel number n wrapped into 0..size-1; most are inside already, which spares the divisions.
inline int WrapTexel(int n, int size) { return n >= 0 && n < size ? n : ((n % size) + size) % size; }

// visitRun(run) for every row of the triangle inside the box (unwrapped), left to right.
template <class VisitRun>
void RasterizeUvTriangleRuns(VornEngine::Vector2 a, VornEngine::Vector2 b, VornEngine::Vector2 c, int width,
                             int height, TexelBox box, VisitRun&& visitRun) {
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
  const double steps[3] = {w1x, w2x, -w1x - w2x};
  const double inverseSteps[3] = {steps[0] != 0 ? 1 / steps[0] : 0, steps[1] != 0 ? 1 / steps[1] : 0,
                                  steps[2] != 0 ? 1 / steps[2] : 0};
  for (int y = y0; y <= y1; ++y) {
    const double w1Row = (x0 - ax) * w1x + (y - ay) * w1y;
    const double w2Row = (x0 - ax) * w2x + (y - ay) * w2y;
    const auto inside = [&](int step) {
      const double w1 = w1Row + step * w1x, w2 = w2Row + step * w2x;
      return w1 >= kEdge && w2 >= kEdge && 1.0 - w1 - w2 >= kEdge;
    };
    // The steps along the row where each weight stays at or above the edge, widened against rounding (truncation
    // stands in for floor and ceil), then trimmed by the exact test: the weights are linear, so the texels between
    // two inside ones are inside.
    const int last = x1 - x0;
    int from = 0, to = last;
    const double rows[3] = {w1Row, w2Row, 1.0 - w1Row - w2Row};
    for (int k = 0; k < 3 && from <= to; ++k) {
      if (steps[k] == 0) {
        if (rows[k] < kEdge) to = -1;
        continue;
      }
      const double edge = std::clamp((kEdge - rows[k]) * inverseSteps[k], -1.0, last + 1.0);
      if (steps[k] > 0) {
        from = std::max(from, static_cast<int>(edge) - 1);
      } else {
        to = std::min(to, static_cast<int>(edge) + 1);
      }
    }
    if (from > to) continue;
    while (from <= to && !inside(from)) ++from;
    while (to >= from && !inside(to)) --to;
    if (from > to) continue;
    visitRun(TexelRun{y, WrapTexel(y, height), x0 + from, to - from + 1, w1Row + from * w1x,
                      w2Row + from * w2x, w1x, w2x});
  }
}

// visit(x, y, w1, w2) with x, y wrapped into the texture and w1, w2 the weights of corners b and c. Only texels
// inside the box (unwrapped) are visited.
template <class Visit>
void RasterizeUvTriangle(VornEngine::Vector2 a, VornEngine::Vector2 b, VornEngine::Vector2 c, int width, int height,
                         TexelBox box, Visit&& visit) {
  RasterizeUvTriangleRuns(a, b, c, width, height, box, [&](const TexelRun& run) {
    int wrappedX = WrapTexel(run.x, width);
    for (int step = 0; step < run.count; ++step, wrappedX = wrappedX + 1 == width ? 0 : wrappedX + 1) {
      visit(wrappedX, run.wrappedY, static_cast<float>(run.w1 + step * run.w1x),
            static_cast<float>(run.w2 + step * run.w2x));
    }
  });
}

// Every texel the triangle could reach.
inline TexelBox WholeTriangleBox() { return {-(1 << 30), -(1 << 30), 1 << 30, 1 << 30}; }

}  // namespace Painting
