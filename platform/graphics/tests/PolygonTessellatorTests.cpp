/*
 * Runs PolygonTessellator on shapes whose areas are known and compares areas, not points or their
 * order. Boundaries turns overlapping contours into outlines under either fill rule, and its
 * result for the ring is then fed to Triangles.
 */
#include <gtest/gtest.h>

#include "platform/graphics/PolygonTessellator.h"

namespace VornEngine {
namespace {

// Shoelace formula: the sum is signed, positive for a counter-clockwise contour and negative for a
// clockwise one.
float Area(const PolygonTessellator::Contour& c) {
  float twice = 0;
  for (std::size_t i = 0; i < c.size(); ++i) {
    const Vector2& a = c[i];
    // The modulo joins the last point back to the first.
    const Vector2& b = c[(i + 1) % c.size()];
    twice += a.x * b.y - b.x * a.y;
  }
  return twice / 2;
}

TEST(PolygonTessellator, BoundariesMergeOverlapsAndKeepHolesThenTrianglesUseOnlyThePoints) {
  // Two overlapping squares (non-zero) and a square with a hole (even-odd).
  const std::vector<PolygonTessellator::Contour> overlapping{{{0, 0}, {2, 0}, {2, 2}, {0, 2}},
                                                              {{1, 1}, {3, 1}, {3, 3}, {1, 3}}};
  const auto merged = PolygonTessellator::Boundaries(overlapping, false);
  ASSERT_EQ(merged.size(), 1u);
  // Two squares of 4 that share a unit square: 4 + 4 - 1 = 7.
  EXPECT_NEAR(Area(merged[0]), 7.0f, 1e-5f);

  const std::vector<PolygonTessellator::Contour> ring{{{0, 0}, {4, 0}, {4, 4}, {0, 4}},
                                                       {{1, 1}, {3, 1}, {3, 3}, {1, 3}}};
  const auto holed = PolygonTessellator::Boundaries(ring, true);
  ASSERT_EQ(holed.size(), 2u);
  // 16 - 4 = 12 comes out only if the hole winds opposite to the outer contour.
  EXPECT_NEAR(Area(holed[0]) + Area(holed[1]), 12.0f, 1e-5f);

  const auto triangles = PolygonTessellator::Triangles(holed);
  ASSERT_FALSE(triangles.empty());
  // Triangle indices count through the contours laid end to end, so the points are joined in the
  // same order.
  std::vector<Vector2> points;
  for (const auto& c : holed) points.insert(points.end(), c.begin(), c.end());
  float area = 0;
  for (const auto& t : triangles) {
    for (int i : t) ASSERT_LT(i, static_cast<int>(points.size()));
    const Vector2 a = points[t[0]], b = points[t[1]], c = points[t[2]];
    // The absolute value makes the check independent of each triangle's winding.
    area += std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
  }
  EXPECT_NEAR(area, 12.0f, 1e-4f);
}

}  // namespace
}  // namespace VornEngine
