// Vector2, Vector3 and Vector4: the equality and normalising tolerances at their float boundaries, angles of
// degenerate vectors, spherical interpolation, projections and the conversions between the three.

#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/Exceptions.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/Vector4.h"
#include "platform/engine/tests/MathTestsExpect.h"

namespace VornEngine {
namespace {

using MathTests::ExpectNear;

// The threshold is 1e-5f squared in float, 9.99999944e-11f, one float below 1e-10f: a difference whose squared
// length is exactly the threshold tells the two apart.
constexpr float kThreshold = 1e-5f * 1e-5f;
// The nearest float below 1e-5f, whose square still rounds to less than the threshold. It is const
// and not constexpr because std::nextafter is only constexpr from C++23 on.
const float kJustBelow = std::nextafter(1e-5f, 0.0f);

TEST(VectorTest, EqualityToleranceBoundary) {
  // These three lines pin the float arithmetic the boundary checks rest on. If they did not hold,
  // the checks below would no longer sit on either side of the limit, so the test stops here.
  ASSERT_EQ(kThreshold, 9.99999944e-11f);
  ASSERT_LT(kThreshold, 1e-10f);
  ASSERT_LT(kJustBelow * kJustBelow, kThreshold);

  EXPECT_FALSE((Vector3{1e-5f, 0, 0}) == Vector3::zero);  // exactly at the threshold: not below it
  EXPECT_TRUE((Vector3{kJustBelow, 0, 0}) == Vector3::zero);
  EXPECT_FALSE((Vector3{0, 0, 1e-5f}) == Vector3::zero);
  EXPECT_TRUE((Vector3{0, 0, kJustBelow}) == Vector3::zero);
  EXPECT_TRUE((Vector3{5e-6f, 5e-6f, 5e-6f}) == Vector3::zero);  // 7.5e-11 summed over three axes
  EXPECT_FALSE((Vector3{6e-6f, 6e-6f, 6e-6f}) == Vector3::zero);  // 1.08e-10
  // Floats near 100 are about 7.63e-6 apart, so the sum rounds to 100 + 7.63e-6. The squared
  // difference, 5.8e-11, is still under the threshold.
  EXPECT_TRUE((Vector3{100 + 5e-6f, 0, 0}) == (Vector3{100, 0, 0}));  // absolute, not relative
  EXPECT_TRUE((Vector3{1, 2, 3}) != (Vector3{1, 2, 3.001f}));

  EXPECT_FALSE((Vector2{1e-5f, 0}) == Vector2::zero);
  EXPECT_TRUE((Vector2{0, kJustBelow}) == Vector2::zero);
  // Using the last component shows that w counts towards the difference too.
  EXPECT_FALSE((Vector4{0, 0, 0, 1e-5f}) == Vector4::zero);
  EXPECT_TRUE((Vector4{0, 0, 0, kJustBelow}) == Vector4::zero);
}

TEST(VectorTest, NormalisingNeedsALengthAbove1e5) {
  // A length of exactly 1e-5 is still too short, and the result is the zero vector. The squared
  // length is compared with 0 because == would also accept a tiny leftover vector.
  EXPECT_EQ((Vector3{1e-5f, 0, 0}).Normalized().SqrMagnitude(), 0.0f);
  // One float longer and the vector is scaled to full unit length.
  EXPECT_EQ((Vector3{std::nextafter(1e-5f, 1.0f), 0, 0}).Normalized(), Vector3::right);
  EXPECT_EQ(Vector3::zero.Normalized().SqrMagnitude(), 0.0f);
  ExpectNear((Vector3{3, 0, 4}).Normalized(), {0.6f, 0, 0.8f}, 1e-7f);
  EXPECT_EQ((Vector2{0, 1e-5f}).Normalized().SqrMagnitude(), 0.0f);
  ExpectNear((Vector2{3, 4}).Normalized(), {0.6f, 0.8f}, 1e-7f);
  EXPECT_EQ((Vector4{0, 0, 1e-5f, 0}).Normalized().SqrMagnitude(), 0.0f);
  Vector3 v{0, 2, 0};
  v.Normalize();
  EXPECT_EQ(v, Vector3::up);
}

TEST(VectorTest, IndexerReadsWritesAndRejectsOutOfRange) {
  Vector3 v{1, 2, 3};
  v[2] = 7;
  // 1 + 2 + 7 = 10 shows that the write reached z and left x and y alone.
  EXPECT_EQ(v[0] + v[1] + v[2], 10.0f);
  EXPECT_THROW(v[3], ArgumentOutOfRangeException);
  EXPECT_THROW(v[-1], ArgumentOutOfRangeException);
  // w is const, so this goes through the reading form of the indexer.
  const Vector2 w{1, 2};
  EXPECT_EQ(w[1], 2.0f);
  EXPECT_THROW(w[2], ArgumentOutOfRangeException);
  Vector4 u{1, 2, 3, 4};
  EXPECT_EQ(u[3], 4.0f);
  EXPECT_THROW(u[4], ArgumentOutOfRangeException);
}

TEST(VectorTest, AxesAreLeftHandedYUpZForward) {
  // The order of arguments matters: up cross right would give back, and forward cross up would
  // give left.
  EXPECT_EQ(Vector3::Cross(Vector3::right, Vector3::up), Vector3::forward);
  EXPECT_EQ(Vector3::Cross(Vector3::up, Vector3::forward), Vector3::right);
  EXPECT_EQ(-Vector3::forward, Vector3::back);
  EXPECT_EQ(-Vector3::up, Vector3::down);
  EXPECT_EQ(-Vector3::right, Vector3::left);
}

TEST(VectorTest, AngleIsZeroForDegenerateVectors) {
  EXPECT_EQ(Vector3::Angle(Vector3::zero, Vector3::right), 0.0f);
  // Lengths 1e-8 and 1e-8: the product 1e-16 is below 1e-15.
  EXPECT_EQ(Vector3::Angle({1e-8f, 0, 0}, {0, 1e-8f, 0}), 0.0f);
  // The product of the lengths is 1e-14, above the 1e-15 limit, so the true angle is returned even
  // for vectors this short.
  EXPECT_NEAR(Vector3::Angle({1e-7f, 0, 0}, {0, 1e-7f, 0}), 90.0f, 1e-4f);
  EXPECT_NEAR(Vector3::Angle(Vector3::right, Vector3::up), 90.0f, 1e-5f);
  EXPECT_NEAR(Vector3::Angle(Vector3::right, Vector3::left), 180.0f, 1e-5f);
  // The dot product is 28 and sqrt(14 * 56) is 28 as well, so the cosine is 1 and the angle can be
  // compared exactly.
  EXPECT_EQ(Vector3::Angle({1, 2, 3}, {2, 4, 6}), 0.0f);
  EXPECT_EQ(Vector2::Angle(Vector2::zero, Vector2::up), 0.0f);
  EXPECT_NEAR(Vector2::Angle(Vector2::right, Vector2::up), 90.0f, 1e-5f);
}

TEST(VectorTest, SignedAngleTakesItsSignFromTheAxis) {
  // +90 about y maps +z to +x, so from +z to +x is positive about +y and from +x to +z negative.
  EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward, Vector3::right, Vector3::up), 90.0f, 1e-5f);
  EXPECT_NEAR(Vector3::SignedAngle(Vector3::right, Vector3::forward, Vector3::up), -90.0f, 1e-5f);
  EXPECT_NEAR(Vector3::SignedAngle(Vector3::right, Vector3::forward, Vector3::down), 90.0f, 1e-5f);
  // An axis perpendicular to the cross product gives a zero dot, counted positive.
  EXPECT_NEAR(Vector3::SignedAngle(Vector3::right, Vector3::forward, Vector3::right), 90.0f, 1e-5f);
  // Counter-clockwise in 2D is positive.
  EXPECT_NEAR(Vector2::SignedAngle(Vector2::right, Vector2::up), 90.0f, 1e-5f);
  EXPECT_NEAR(Vector2::SignedAngle(Vector2::up, Vector2::right), -90.0f, 1e-5f);
  // Perpendicular turns by 90 degrees in the positive sense of SignedAngle: (1, 0) becomes (0, 1).
  EXPECT_EQ(Vector2::Perpendicular(Vector2::right), Vector2::up);
}

TEST(VectorTest, LerpClampsAndLerpUnclampedExtrapolates) {
  Vector3 a{0, 0, 0}, b{2, 4, 6};
  EXPECT_EQ(Vector3::Lerp(a, b, 0.5f), (Vector3{1, 2, 3}));
  // t is limited to 0 to 1, so 2 gives b and -1 gives a. The unclamped form goes on past b: 0 + 2
  // * (2, 4, 6) = (4, 8, 12).
  EXPECT_EQ(Vector3::Lerp(a, b, 2), b);
  EXPECT_EQ(Vector3::Lerp(a, b, -1), a);
  EXPECT_EQ(Vector3::LerpUnclamped(a, b, 2), (Vector3{4, 8, 12}));
  EXPECT_EQ(Vector2::Lerp({0, 0}, {2, 2}, 3), (Vector2{2, 2}));
  EXPECT_EQ(Vector4::Lerp({}, {2, 2, 2, 2}, 0.25f), (Vector4{0.5f, 0.5f, 0.5f, 0.5f}));
}

TEST(VectorTest, SlerpTurnsTheDirectionAndBlendsTheLength) {
  const float half = std::sqrt(0.5f);
  // The direction goes halfway, to 45 degrees between x and z, and the length separately goes from
  // 2 to 4 and is 3 halfway. A straight lerp would give (1, 0, 2) instead.
  ExpectNear(Vector3::Slerp({2, 0, 0}, {0, 0, 4}, 0.5f), Vector3{half, 0, half} * 3.0f, 1e-5f);
  ExpectNear(Vector3::Slerp({2, 0, 0}, {0, 0, 4}, 2), {0, 0, 4}, 1e-6f);  // t clamped

  // Opposite directions: any perpendicular way round, but a finite, perpendicular, unit result.
  Vector3 middle = Vector3::Slerp(Vector3::right, Vector3::left, 0.5f);
  ASSERT_TRUE(MathTests::IsFinite(middle));
  EXPECT_NEAR(middle.Magnitude(), 1.0f, 1e-6f);
  EXPECT_NEAR(Vector3::Dot(middle, Vector3::right), 0.0f, 1e-6f);

  // The zero vector has no direction to turn from, so the result is 4 * 0.25 = 1 along z.
  EXPECT_EQ(Vector3::Slerp(Vector3::zero, {0, 0, 4}, 0.25f), (Vector3{0, 0, 1}));  // no direction: linear
  // With no angle between the two there is nothing to turn, and only the length is blended:
  // halfway from 1 to 3 is 2.
  EXPECT_EQ(Vector3::Slerp({0, 1, 0}, {0, 3, 0}, 0.5f), (Vector3{0, 2, 0}));  // same direction
}

TEST(VectorTest, MoveTowardsStopsAtTheTarget) {
  EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, {0, 0, 10}, 3), (Vector3{0, 0, 3}));
  EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, {0, 0, 10}, 30), (Vector3{0, 0, 10}));
  // The distance is zero here. Dividing by it would give NaN, which would fail this comparison.
  EXPECT_EQ(Vector3::MoveTowards({1, 1, 1}, {1, 1, 1}, 3), (Vector3{1, 1, 1}));
  EXPECT_EQ(Vector2::MoveTowards({0, 0}, {10, 0}, 4), (Vector2{4, 0}));
}

TEST(VectorTest, ProjectionsAndShaping) {
  // The vector projected on need not be unit length: dot 8 over squared length 4 is 2, and 2 * (0,
  // 2, 0) = (0, 4, 0).
  EXPECT_EQ(Vector3::Project({3, 4, 5}, {0, 2, 0}), (Vector3{0, 4, 0}));
  EXPECT_EQ(Vector3::Project({3, 4, 5}, Vector3::zero), Vector3::zero);
  EXPECT_EQ(Vector3::ProjectOnPlane({3, 4, 5}, {0, 2, 0}), (Vector3{3, 0, 5}));
  // A zero normal removes nothing, in step with Project giving zero for it, so the two parts still
  // add up to the input.
  EXPECT_EQ(Vector3::ProjectOnPlane({3, 4, 5}, Vector3::zero), (Vector3{3, 4, 5}));
  // The part along the normal is taken away twice: the dot is -1, so (1, -1, 0) + 2 * (0, 1, 0) =
  // (1, 1, 0).
  EXPECT_EQ(Vector3::Reflect({1, -1, 0}, Vector3::up), (Vector3{1, 1, 0}));
  EXPECT_EQ(Vector2::Reflect({1, -1}, Vector2::up), (Vector2{1, 1}));
  EXPECT_EQ(Vector3::ClampMagnitude({0, 0, 10}, 2), (Vector3{0, 0, 2}));
  // Clamping only shortens; a vector already within the limit comes back as it was.
  EXPECT_EQ(Vector3::ClampMagnitude({0, 0, 1}, 2), (Vector3{0, 0, 1}));
  EXPECT_EQ(Vector2::ClampMagnitude({6, 8}, 5), (Vector2{3, 4}));
  EXPECT_EQ(Vector3::Scale({1, 2, 3}, {2, 3, 4}), (Vector3{2, 6, 12}));
  EXPECT_EQ((Vector2{1, 2} * Vector2{3, 4}), (Vector2{3, 8}));
  EXPECT_EQ(Vector3::Min({1, 5, 3}, {4, 2, 6}), (Vector3{1, 2, 3}));
  EXPECT_EQ(Vector3::Max({1, 5, 3}, {4, 2, 6}), (Vector3{4, 5, 6}));
  EXPECT_NEAR(Vector3::Distance({1, 1, 1}, {1, 4, 5}), 5.0f, 1e-6f);
}

TEST(VectorTest, OrthogonalIsUnitAndPerpendicularForAnyInput) {
  // The extreme inputs are there because squaring 1e-30f underflows to zero and squaring 1e30f
  // overflows to infinity, and -1e-40f is already subnormal. Lengths computed directly in float
  // would fail on them.
  for (Vector3 v : {Vector3::right, Vector3::up, Vector3::forward, Vector3{1, 1, 1}, Vector3{-3, 0.5f, 2},
                    Vector3{1e-30f, 2e-30f, 0}, Vector3{1e30f, -1e30f, 3e30f}, Vector3{0, 0, -1e-40f}}) {
    Vector3 o = Vector3::Orthogonal(v);
    EXPECT_NEAR(o.Magnitude(), 1.0f, 1e-6f) << v;
    EXPECT_NEAR(Vector3::Dot(o, v.Normalized()), 0.0f, 1e-6f) << v;
  }
  // Zero has no direction, so a fixed unit vector is returned.
  EXPECT_EQ(Vector3::Orthogonal(Vector3::zero), Vector3::right);
}

TEST(VectorTest, OrthoNormalizeRepairsDegenerateInput) {
  Vector3 normal{0, 3, 0}, tangent{1, 1, 0};
  // Both arguments are changed in place. The normal becomes (0, 1, 0), then the tangent loses its
  // part along it: (1, 1, 0) - (0, 1, 0) = (1, 0, 0).
  Vector3::OrthoNormalize(normal, tangent);
  EXPECT_EQ(normal, Vector3::up);
  EXPECT_EQ(tangent, Vector3::right);

  normal = {0, 0, 2};
  tangent = {0, 0, 5};  // parallel to the normal
  Vector3::OrthoNormalize(normal, tangent);
  // Nothing is left of a parallel tangent, so a perpendicular one is chosen. Any will do, hence
  // only its length and angle are checked.
  EXPECT_NEAR(tangent.Magnitude(), 1.0f, 1e-6f);
  EXPECT_NEAR(Vector3::Dot(normal, tangent), 0.0f, 1e-6f);

  normal = Vector3::zero;
  tangent = Vector3::up;
  Vector3::OrthoNormalize(normal, tangent);
  // A zero normal is replaced by right. The tangent is already a unit vector perpendicular to
  // that, so it stays.
  EXPECT_EQ(normal, Vector3::right);
  EXPECT_EQ(tangent, Vector3::up);
}

TEST(VectorTest, ConversionsDropOrZeroTheMissingComponents) {
  EXPECT_EQ(static_cast<Vector3>(Vector2{1, 2}), (Vector3{1, 2, 0}));
  EXPECT_EQ(static_cast<Vector2>(Vector3{1, 2, 3}), (Vector2{1, 2}));
  // The added w is 0, not 1, so a 4x4 matrix would apply no translation to the result.
  EXPECT_EQ(static_cast<Vector4>(Vector3{1, 2, 3}), (Vector4{1, 2, 3, 0}));
  EXPECT_EQ(static_cast<Vector4>(Vector2{1, 2}), (Vector4{1, 2, 0, 0}));
  EXPECT_EQ(static_cast<Vector3>(Vector4{1, 2, 3, 4}), (Vector3{1, 2, 3}));
  EXPECT_EQ(static_cast<Vector2>(Vector4{1, 2, 3, 4}), (Vector2{1, 2}));
}

TEST(VectorTest, ToStringUsesTwoDecimals) {
  EXPECT_EQ((Vector3{1, 2, 3}).ToString(), "(1.00, 2.00, 3.00)");
  // -0.125 is exact in binary and lies halfway between two results; the tie goes to the even
  // digit, -0.12.
  EXPECT_EQ((Vector3{-0.125f, 10.5f, 1e-3f}).ToString(), "(-0.12, 10.50, 0.00)");
  EXPECT_EQ((Vector2{0.5f, 1}).ToString(), "(0.50, 1.00)");
  EXPECT_EQ((Vector4{1, 2, 3, 4}).ToString(), "(1.00, 2.00, 3.00, 4.00)");
}

}  // namespace
}  // namespace VornEngine
