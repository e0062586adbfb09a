#pragma once
// Component-wise closeness checks for the math tests, where exact tolerance-based equality would hide the size
// of an error.

#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/Vector4.h"

namespace VornEngine::MathTests {

inline void ExpectNear(const Vector2& actual, const Vector2& expected, float tolerance) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << actual << " vs " << expected;
  EXPECT_NEAR(actual.y, expected.y, tolerance) << actual << " vs " << expected;
}

inline void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << actual << " vs " << expected;
  EXPECT_NEAR(actual.y, expected.y, tolerance) << actual << " vs " << expected;
  EXPECT_NEAR(actual.z, expected.z, tolerance) << actual << " vs " << expected;
}

inline void ExpectNear(const Vector4& actual, const Vector4& expected, float tolerance) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << actual << " vs " << expected;
  EXPECT_NEAR(actual.y, expected.y, tolerance) << actual << " vs " << expected;
  EXPECT_NEAR(actual.z, expected.z, tolerance) << actual << " vs " << expected;
  EXPECT_NEAR(actual.w, expected.w, tolerance) << actual << " vs " << expected;
}

// Two quaternions rotate alike (q and -q included) when they move all three axes to the same places.
inline void ExpectSameRotation(const Quaternion& actual, const Quaternion& expected, float tolerance) {
  for (const Vector3& axis : {Vector3::right, Vector3::up, Vector3::forward}) {
    ExpectNear(actual * axis, expected * axis, tolerance);
  }
}

inline bool IsFinite(const Quaternion& q) {
  return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

inline bool IsFinite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace VornEngine::MathTests
