#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "mesh/BezierPoint.h"
#include "mesh/PKSpline.h"
#include "modelling_tool/tests/PlykitToolTest.h"

namespace Arbelt::DeDudaziv::Tests {
namespace {

using PlykitIntegration::BezierPoint;
using PlykitIntegration::PKSpline;
using VornEngine::Quaternion;

class BezierTubeTest : public PlykitToolTest {};

// A path straight along the axis through the origin, its handles on the axis too.
std::vector<BezierPoint> Upright(float sign) {
  const Vector3 up{0, sign, 0};
  return {BezierPoint({0, 0, 0}, up * -1, up, Quaternion::identity),
          BezierPoint(up * 3, up * 2, up * 4, Quaternion::identity)};
}

TEST_F(BezierTubeTest, TubesStraightUpAndDownStayRoundWithFiniteVertices) {
  for (float sign : {1.0f, -1.0f}) {
    for (int columns : {16, 1}) {
      Plykit::PolyMeshComponent* tube = PKSpline::Extrude(Upright(sign), 0.5f, columns, 8, false, true);
      ASSERT_NE(tube, nullptr) << sign << " " << columns;
      EXPECT_EQ(tube->Mesh().FaceCount(), columns * 8) << sign << " " << columns;
      for (const Vector3& p : tube->Mesh().Positions()) {
        ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z)) << sign << " " << columns;
        // Every ring lies across the path, half a unit from the upright axis.
        EXPECT_NEAR(std::hypot(p.x, p.z), 0.5f, 1e-4f) << sign << " " << columns;
      }
    }
  }
}

}  // namespace
}  // namespace Arbelt::DeDudaziv::Tests
