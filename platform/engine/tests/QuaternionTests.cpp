// Quaternions: the handedness and Euler-order facts later code relies on, reading Euler angles back (gimbal lock
// included), the dot-product equality boundary, and finite results for every degenerate input.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/engine/Exceptions.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/tests/MathTestsExpect.h"

namespace VornEngine {
namespace {

using MathTests::ExpectNear;
using MathTests::ExpectSameRotation;
using MathTests::IsFinite;

// Turns rotations made by Quaternion's static factories into checks of three kinds: a rotated
// vector against its expected direction, two quaternions through ExpectSameRotation, and
// EXPECT_EQ, which goes through Quaternion's own operator==. That operator is a tolerance test
// that tells q from -q, so the choice of check matters. The first tests pin down the axis signs,
// the product order and the Euler order, and later ones build their expected values from AngleAxis
// and Euler, so read a failure in the first tests before those further down. The tests share no
// state and can run in any order.
TEST(QuaternionTest, PositiveTurnsFollowTheLeftHandedConventions) {
  ExpectNear(Quaternion::AngleAxis(90, Vector3::up) * Vector3::forward, Vector3::right, 1e-6f);
  ExpectNear(Quaternion::AngleAxis(90, Vector3::right) * Vector3::up, Vector3::forward, 1e-6f);
  ExpectNear(Quaternion::AngleAxis(90, Vector3::forward) * Vector3::right, Vector3::up, 1e-6f);
  ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::forward, Vector3::right, 1e-6f);
  ExpectNear(Quaternion::Euler(90, 0, 0) * Vector3::up, Vector3::forward, 1e-6f);
}

TEST(QuaternionTest, InAProductTheRightOperandAppliesFirst) {
  // The factor written on the right is the first to turn the vector, so the x turn happens before
  // the y turn.
  Quaternion yThenAfterX = Quaternion::AngleAxis(90, Vector3::up) * Quaternion::AngleAxis(90, Vector3::right);
  // X(90) takes +y to +z, then Y(90) takes +z to +x.
  ExpectNear(yThenAfterX * Vector3::up, Vector3::right, 1e-6f);
  // Two quarter turns about one axis add up: forward goes to right, then to back. The order cannot
  // matter here, so this checks accumulation alone.
  ExpectNear((Quaternion::Euler(0, 90, 0) * Quaternion::Euler(0, 90, 0)) * Vector3::forward, Vector3::back, 1e-6f);
}

TEST(QuaternionTest, EulerRotatesAboutZThenXThenY) {
  // The rows cover ordinary angles, negative ones, x at exactly 90, and angles beyond a full turn,
  // where 400 acts as 40 and 725 as 5.
  for (Vector3 e : {Vector3{30, 45, 60}, Vector3{-80, 170, 10}, Vector3{90, 90, 0}, Vector3{400, -30, 725}}) {
    // As the right operand applies first, Y * X * Z turns about z, then x, then y.
    Quaternion expected = Quaternion::AngleAxis(e.y, Vector3::up) * Quaternion::AngleAxis(e.x, Vector3::right) *
                          Quaternion::AngleAxis(e.z, Vector3::forward);
    ExpectSameRotation(Quaternion::Euler(e), expected, 1e-5f);
  }
  // With X first +z would stay on the x = 0 plane; with Y first it goes to +x and stays there.
  ExpectNear(Quaternion::Euler(90, 90, 0) * Vector3::forward, Vector3::down, 1e-6f);
}

TEST(QuaternionTest, EulerAnglesReadBackInZeroTo360) {
  struct Case {
    Vector3 set;
    Vector3 read;
  };
  for (Case c : {Case{{0, 0, 0}, {0, 0, 0}}, {{30, 45, 60}, {30, 45, 60}}, {{-90, 0, 0}, {270, 0, 0}},
                 {{-10, -20, -30}, {350, 340, 330}}, {{0, 370, 0}, {0, 10, 0}}, {{45, 180, 270}, {45, 180, 270}},
                 {{0, -1e-5f, 0}, {0, 0, 0}},
                 // Beyond 90 about x the same rotation is read with x in [-90, 90] and y, z turned half way.
                 {{100, 0, 0}, {80, 180, 180}},
                 // Gimbal lock: only y - z (at +90) or y + z (at -90) is defined, and z is read as 0.
                 {{90, 30, 20}, {90, 10, 0}}, {{-90, 10, 40}, {270, 50, 0}}}) {
    Vector3 read = Quaternion::Euler(c.set).EulerAngles();
    // The upper bound is strict, which the -1e-5 row strains: floats near 360 are about 3e-5
    // apart, so -1e-5 + 360 rounds to 360 itself and a plain wrap would land on the excluded
    // bound.
    for (float degrees : {read.x, read.y, read.z}) {
      EXPECT_GE(degrees, 0.0f) << c.set;
      EXPECT_LT(degrees, 360.0f) << c.set;
    }
    for (int axis = 0; axis < 3; ++axis) {
      // Angles are compared on a circle. A reading of 359.999 against an expected 0 has a raw
      // error of 359.999, and the smaller of that and 360 minus it is 0.001, which passes.
      float error = std::fmod(std::fabs(read[axis] - c.read[axis]), 360.0f);
      EXPECT_LT(std::fmin(error, 360.0f - error), 2e-3f) << c.set << " read " << read;
    }
    // Holds even where the angles read differ from those set, as with (100, 0, 0) and (80, 180,
    // 180).
    ExpectSameRotation(Quaternion::Euler(read), Quaternion::Euler(c.set), 1e-5f);
  }
}

TEST(QuaternionTest, EulerAnglesRoundTripNearGimbalLock) {
  // Close to 90 the sine of x flattens out: for 89.99 it is only about 1.5e-8 below 1, which a
  // float cannot show, so x cannot be recovered from its sine alone.
  for (float x : {89.0f, 89.9f, 89.99f, 89.999f, 90.0f, -89.99f, -90.0f}) {
    for (Vector3 e : {Vector3{x, 25, 70}, Vector3{x, -140, 5}}) {
      Quaternion q = Quaternion::Euler(e);
      // Compares rotations and not angles, because at the lock many y and z pairs describe the
      // same rotation.
      ExpectSameRotation(Quaternion::Euler(q.EulerAngles()), q, 2e-5f);
    }
  }
}

TEST(QuaternionTest, EqualityIsADotProductAbove0999999) {
  // The floats just below 1 are about 6e-8 apart, so both literals asserted below round to this
  // same value.
  const float boundary = 1.0f - 1e-6f;
  ASSERT_EQ(boundary, 0.999999f);
  ASSERT_EQ(boundary, 0.99999899f);
  const Quaternion id = Quaternion::identity;
  // The dot of identity with (0, 0, 0, w) is w, so w sets the dot directly. A dot exactly on the
  // boundary is not equal; the next float up is.
  EXPECT_FALSE(id == (Quaternion{0, 0, 0, boundary}));
  EXPECT_TRUE(id == (Quaternion{0, 0, 0, std::nextafter(boundary, 2.0f)}));
  EXPECT_TRUE(id == Quaternion::AngleAxis(0.1f, Vector3::up));    // dot 0.99999999
  // For unit quaternions the dot is the cosine of half the turn between them: 0.2 degrees gives
  // cos(0.1 degrees) = 0.9999985. The limit lies at a turn of about 0.16 degrees, which is also
  // how much EXPECT_EQ on quaternions forgives in this file.
  EXPECT_FALSE(id == Quaternion::AngleAxis(0.2f, Vector3::up));   // dot 0.9999985
  EXPECT_FALSE(id == (Quaternion{0, 0, 0, -1}));  // the same rotation, but the dot is -1
  EXPECT_TRUE(id != (Quaternion{0, 0, 0, -1}));
}

TEST(QuaternionTest, LookRotationFacesForwardWithUpAsNearAsPossible) {
  ExpectSameRotation(Quaternion::LookRotation(Vector3::forward), Quaternion::identity, 1e-6f);
  ExpectSameRotation(Quaternion::LookRotation(Vector3::right), Quaternion::Euler(0, 90, 0), 1e-6f);
  // Neither of unit length nor at right angles to up, so LookRotation has to normalise it and tilt
  // the up axis.
  Vector3 forward{1, 1, 1};
  Quaternion q = Quaternion::LookRotation(forward, Vector3::up);
  ExpectNear(q * Vector3::forward, forward.Normalized(), 1e-6f);
  // With these axes right is up x forward: (0, 1, 0) x (1, 1, 1) = (1, 0, -1), then normalised.
  ExpectNear(q * Vector3::right, Vector3::Cross(Vector3::up, forward).Normalized(), 1e-6f);
  // The tilted up axis cannot match world up exactly. A positive dot rules out the upside-down
  // answer that also faces forward.
  EXPECT_GT(Vector3::Dot(q * Vector3::up, Vector3::up), 0.0f);
  EXPECT_NEAR(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w, 1.0f, 1e-6f);
  // Many half turns take forward to back; the up hint selects the one about y, which leaves up in
  // place.
  ExpectNear(Quaternion::LookRotation(Vector3::back, Vector3::up) * Vector3::up, Vector3::up, 1e-6f);
}

TEST(QuaternionTest, LookRotationAlongUpIsTheShortestTurnFromForward) {
  struct Case {
    Vector3 forward, up;
  };
  // In these rows up is parallel to forward, opposite to it, or zero, so up x forward is zero and
  // gives no right axis. The expected result is then the same turn as RotationBetween from +z.
  for (Case c : {Case{Vector3::up, Vector3::up}, {Vector3::down, Vector3::up}, {{0, 5, 0}, {0, 2, 0}},
                 {Vector3::forward, Vector3::back}, {Vector3::back, Vector3::forward},
                 {Vector3::right, Vector3::zero}}) {
    Quaternion q = Quaternion::LookRotation(c.forward, c.up);
    ASSERT_TRUE(IsFinite(q)) << c.forward << " up " << c.up;
    ExpectNear(q * Vector3::forward, c.forward.Normalized(), 1e-6f);
    ExpectSameRotation(q, Quaternion::RotationBetween(Vector3::forward, c.forward), 1e-6f);
  }
  EXPECT_EQ(Quaternion::LookRotation(Vector3::zero), Quaternion::identity);
  EXPECT_EQ(Quaternion::LookRotation({0, 0, 1e-6f}), Quaternion::identity);
}

TEST(QuaternionTest, RotationBetweenIsTheShortestTurn) {
  struct Case {
    Vector3 from, to;
  };
  // Lengths differ on purpose, since only direction may count. For opposite vectors the cross
  // product is zero and gives no axis, and the last two rows sit just short of opposite and of
  // equal.
  for (Case c : {Case{Vector3::right, Vector3::up}, {{2, 0, 0}, {0, 0, 7}}, {{1, 2, 3}, {-3, 1, 0.5f}},
                 {Vector3::right, Vector3::right}, {Vector3::right, Vector3::left}, {Vector3::forward, Vector3::back},
                 {{1, 1, 1}, {-1, -1, -1}}, {Vector3::right, {-1, 1e-4f, 0}}, {Vector3::up, {1e-7f, 1, 0}}}) {
    Quaternion q = Quaternion::RotationBetween(c.from, c.to);
    ASSERT_TRUE(IsFinite(q)) << c.from << " to " << c.to;
    ExpectNear(q * c.from.Normalized(), c.to.Normalized(), 1e-5f);
    // Shortest: the turn is the angle between the vectors (taken from atan2, which stays exact near 180).
    float degrees;
    Vector3 axis;
    q.ToAngleAxis(degrees, axis);
    // The cross magnitude and the dot both scale with the two lengths, so atan2 needs no
    // normalised input.
    float between = std::atan2(Vector3::Cross(c.from, c.to).Magnitude(), Vector3::Dot(c.from, c.to)) * Mathf::Rad2Deg;
    // Folds a turn reported the long way round, so 270 counts as 90.
    EXPECT_NEAR(std::fmin(degrees, 360 - degrees), between, 2e-3f) << c.from << " to " << c.to;
  }
  EXPECT_EQ(Quaternion::RotationBetween(Vector3::zero, Vector3::up), Quaternion::identity);
  EXPECT_EQ(Quaternion::RotationBetween(Vector3::up, Vector3::zero), Quaternion::identity);
}

TEST(QuaternionTest, InverseUndoesTheRotation) {
  Quaternion q = Quaternion::Euler(30, -50, 120);
  // Both orders are checked because quaternion products do not commute in general.
  EXPECT_EQ(q * Quaternion::Inverse(q), Quaternion::identity);
  EXPECT_EQ(Quaternion::Inverse(q) * q, Quaternion::identity);
  ExpectNear(Quaternion::Inverse(q) * (q * Vector3{1, 2, 3}), {1, 2, 3}, 1e-5f);
}

TEST(QuaternionTest, AngleAxisRoundTripsThroughToAngleAxis) {
  float degrees;
  Vector3 axis;
  // The axis has length 2 and must come back as a unit vector with the angle unchanged.
  Quaternion::AngleAxis(120, {0, 2, 0}).ToAngleAxis(degrees, axis);
  EXPECT_NEAR(degrees, 120.0f, 1e-4f);
  ExpectNear(axis, Vector3::up, 1e-6f);
  // Identity turns about no particular axis; the convention is angle 0 with +x, so callers still
  // get a unit axis.
  Quaternion::identity.ToAngleAxis(degrees, axis);
  EXPECT_EQ(degrees, 0.0f);
  EXPECT_EQ(axis, Vector3::right);
  EXPECT_EQ(Quaternion::AngleAxis(45, Vector3::zero), Quaternion::identity);
}

TEST(QuaternionTest, AngleBetweenRotations) {
  EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, Quaternion::AngleAxis(90, Vector3::up)), 90.0f, 1e-4f);
  // 270 one way is 90 the other. The dot is cos(135 degrees) = -0.707, and its size 0.707 means a
  // half angle of 45, hence 90.
  EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, Quaternion::AngleAxis(270, Vector3::up)), 90.0f, 1e-4f);
  EXPECT_EQ(Quaternion::Angle(Quaternion::identity, Quaternion{0, 0, 0, -1}), 0.0f);
}

TEST(QuaternionTest, SlerpAndLerpTakeTheShortWayAndStayUnit) {
  Quaternion quarter = Quaternion::AngleAxis(90, Vector3::up);
  ExpectSameRotation(Quaternion::Slerp(Quaternion::identity, quarter, 0.5f), Quaternion::AngleAxis(45, Vector3::up),
                     1e-6f);
  ExpectSameRotation(Quaternion::Slerp(Quaternion::identity, quarter, 3), quarter, 1e-6f);  // clamped
  // Without clamping, t = 2 carries the 90 degree turn on to 180.
  ExpectSameRotation(Quaternion::SlerpUnclamped(Quaternion::identity, quarter, 2),
                     Quaternion::AngleAxis(180, Vector3::up), 1e-5f);
  // -quarter is the same rotation; the blend must not go the long way round.
  Quaternion negated{-quarter.x, -quarter.y, -quarter.z, -quarter.w};
  ExpectSameRotation(Quaternion::Slerp(Quaternion::identity, negated, 0.5f), Quaternion::AngleAxis(45, Vector3::up),
                     1e-6f);
  ExpectSameRotation(Quaternion::Lerp(Quaternion::identity, negated, 0.5f), Quaternion::AngleAxis(45, Vector3::up),
                     1e-6f);
  Quaternion lerped = Quaternion::Lerp(Quaternion::identity, quarter, 0.3f);
  // A plain componentwise blend at 0.3 would have a squared length of 0.49 + 0.09 + 0.42 * 0.707 =
  // 0.88, so Lerp must normalise.
  EXPECT_NEAR(Quaternion::Dot(lerped, lerped), 1.0f, 1e-6f);
}

TEST(QuaternionTest, RotateTowardsStepsByAtMostTheDelta) {
  Quaternion target = Quaternion::AngleAxis(90, Vector3::up);
  ExpectSameRotation(Quaternion::RotateTowards(Quaternion::identity, target, 30),
                     Quaternion::AngleAxis(30, Vector3::up), 1e-5f);
  // A step of 200 is more than the 90 left, so the result stops at the target and does not
  // overshoot.
  EXPECT_EQ(Quaternion::RotateTowards(Quaternion::identity, target, 200), target);
  // Nothing is left to turn, so a fraction formed as step over remaining angle would divide by
  // zero.
  EXPECT_EQ(Quaternion::RotateTowards(target, target, 5), target);
}

TEST(QuaternionTest, DegenerateInputsGiveFiniteRotations) {
  const Quaternion zero{};
  const Quaternion q = Quaternion::Euler(10, 20, 30);
  // The same rotation as q with a dot of -1: halfway between the two, a blend that kept the signs
  // would cancel to zero.
  const Quaternion minusQ{-q.x, -q.y, -q.z, -q.w};
  std::vector<Quaternion> results{
      zero.Normalized(),
      Quaternion::Slerp(q, q, 0.5f),
      Quaternion::Slerp(q, minusQ, 0.5f),
      Quaternion::SlerpUnclamped(q, minusQ, 5),
      Quaternion::Slerp(zero, zero, 0.5f),
      Quaternion::Slerp(zero, q, 0.5f),
      Quaternion::Lerp(q, minusQ, 0.5f),
      Quaternion::Lerp(zero, zero, 0.5f),
      Quaternion::RotateTowards(q, minusQ, 10),
      Quaternion::RotationBetween(Vector3::zero, Vector3::zero),
      Quaternion::RotationBetween({1e-20f, 0, 0}, {-1, 0, 0}),
      Quaternion::LookRotation(Vector3::zero, Vector3::zero),
      Quaternion::LookRotation(Vector3::up, Vector3::up),
      Quaternion::AngleAxis(90, Vector3::zero),
      Quaternion::FromAxes(Vector3::zero, Vector3::zero, Vector3::zero),
  };
  for (std::size_t i = 0; i < results.size(); ++i) {
    // The index counts from 0 in the order of the list above, so keep that order in mind when
    // adding a case.
    EXPECT_TRUE(IsFinite(results[i])) << "case " << i << ": " << results[i];
  }
  EXPECT_EQ(zero.Normalized(), Quaternion::identity);
  EXPECT_TRUE(MathTests::IsFinite(zero.EulerAngles()));
  ExpectSameRotation(Quaternion::Slerp(q, minusQ, 0.5f), q, 1e-6f);
}

TEST(QuaternionTest, IndexerAndText) {
  Quaternion q{1, 2, 3, 4};
  q[3] = 5;
  // 1 + 2 + 3 + 5 = 11 shows that the write through q[3] reached the stored component.
  EXPECT_EQ(q[0] + q[1] + q[2] + q[3], 11.0f);
  EXPECT_THROW(q[4], ArgumentOutOfRangeException);
  EXPECT_EQ(Quaternion::identity.ToString(), "(0.00, 0.00, 0.00, 1.00)");
}

}  // namespace
}  // namespace VornEngine
