#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/plykit/Triangulation.h"

namespace Plykit {
namespace {

using VornEngine::Vector3;

float TwiceArea(const Vector3& a, const Vector3& b, const Vector3& c) { return Vector3::Cross(b - a, c - a).Magnitude(); }

// Points put on an edge (a midpoint of a subdivision, a slid corner of a bevel) lie on it only up to rounding: a
// hair outside it makes a convex corner of no area that must never be cut off on its own, nor be left for last.
TEST(TriangulateLoopTests, APointAHairOffItsEdgeNeverMakesATriangleOfNoArea) {
  const float above = std::nextafter(1.0f, 2.0f), below = std::nextafter(1.0f, 0.0f);
  const std::vector<std::vector<Vector3>> loops = {
      {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0.5f, above, 0}, {0, 1, 0}},
      {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0.5f, below, 0}, {0, 1, 0}},
      {{0, 0, 0}, {0.5f, -1e-7f, 0}, {1, 0, 0}, {1, 1, 0}, {0.5f, above, 0}, {0, 1, 0}},
  };
  for (const auto& loop : loops) {
    const auto triangles = TriangulateLoop(loop, {0, 0, 1});
    ASSERT_TRUE(triangles);
    ASSERT_EQ(triangles->size(), 3 * (loop.size() - 2));
    float area = 0;
    for (std::size_t k = 0; k < triangles->size(); k += 3) {
      const float twice = TwiceArea(loop[(*triangles)[k]], loop[(*triangles)[k + 1]], loop[(*triangles)[k + 2]]);
      EXPECT_GT(twice, 0.1f) << "triangle " << k / 3;
      area += twice / 2;
    }
    EXPECT_NEAR(area, 1.0f, 1e-5f);
  }
}

}  // namespace
}  // namespace Plykit
