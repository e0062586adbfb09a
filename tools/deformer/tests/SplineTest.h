/*
 * Base fixture for the curve tests. MakeSpline fills the component's fields directly before any
 * frame has run, so a test can still change settings before the curve is first used.
 */
#pragma once
// A curve on a new object, and comparisons of points within rounding.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Vector3.h"
#include "testing/EngineTest.h"
#include "tools/deformer/CatmullRomSpline.h"

namespace Arbelt::Spline3::Tests {

using VornEngine::Vector3;

class SplineTest : public Tavrin::Testing::EngineTest {
 protected:
  // A curve with the default points unless others are given (an empty list keeps the defaults).
  CatmullRomSpline* MakeSpline(bool looping, std::vector<Vector3> points = {}) {
    VornEngine::SceneObject* object = VornEngine::SceneObject::Create("Curve");
    auto* spline = object->AddComponent<CatmullRomSpline>();
    spline->m_isLooping = looping;
    if (!points.empty()) {
      // Settings and points are parallel lists and must have the same length. The size is read
      // here, before the move below empties points.
      spline->m_settings.assign(points.size(), ControlPointSettings{});
      spline->m_controlPoints = std::move(points);
    }
    return spline;
  }

  static void ExpectNear(const Vector3& actual, const Vector3& expected, const std::string& context = {}) {
    // The tolerance applies to the distance between the points, not to each axis.
    EXPECT_NEAR(Vector3::Distance(actual, expected), 0, 1e-4f)
        << context << ": (" << actual.x << ", " << actual.y << ", " << actual.z << ") expected (" << expected.x
        << ", " << expected.y << ", " << expected.z << ")";
  }
  static void ExpectNear(const std::vector<Vector3>& actual, const std::vector<Vector3>& expected,
                         const std::string& context = {}) {
    // A failed ASSERT leaves only this helper, which keeps the loop within both lists; the calling
    // test goes on.
    ASSERT_EQ(actual.size(), expected.size()) << context;
    for (std::size_t i = 0; i < actual.size(); ++i) ExpectNear(actual[i], expected[i], context + " point " + std::to_string(i));
  }
};

}  // namespace Arbelt::Spline3::Tests
