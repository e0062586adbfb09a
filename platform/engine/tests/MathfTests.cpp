// Scalar functions: the exact constants, half-to-even rounding, the defined float-to-int conversion, the
// denormal-based Approximately, angle wrapping and powers of two.

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <numbers>

#include "platform/engine/Exceptions.h"
#include "platform/engine/Mathf.h"

namespace VornEngine {
namespace {

TEST(MathfTest, ConstantsAreTheSinglePrecisionValues) {
  EXPECT_EQ(Mathf::Deg2Rad, 0.0174532924f);
  EXPECT_EQ(Mathf::Rad2Deg, 57.2957802f);
  EXPECT_EQ(Mathf::MaxValue, 3.4028235e38f);
  EXPECT_EQ(Mathf::Epsilon, 1.4e-45f);  // the smallest denormal, not the machine epsilon
  EXPECT_GT(Mathf::Epsilon, 0.0f);
  // Half of the smallest denormal is a tie between it and 0, and half-to-even picks 0, so no
  // positive float lies below Epsilon. This check and the one above it hold only while the
  // processor does not flush denormals to zero.
  EXPECT_EQ(Mathf::Epsilon / 2.0f, 0.0f);
  EXPECT_EQ(Mathf::PI, std::numbers::pi_v<float>);
  EXPECT_TRUE(std::isinf(Mathf::Infinity) && Mathf::Infinity > 0);
  EXPECT_TRUE(std::isinf(Mathf::NegativeInfinity) && Mathf::NegativeInfinity < 0);
}

TEST(MathfTest, RoundingIsHalfToEven) {
  struct Case {
    float value;
    float rounded;
  };
  // The pairs 2.5 to 2 and 3.5 to 4 tell half-to-even apart from half-up, which would give 3 and
  // 4. For -0.5 either sign of zero passes, since -0 compares equal to 0. 1e9 is already whole and
  // must come back unchanged.
  for (Case c : {Case{2.5f, 2}, {3.5f, 4}, {-2.5f, -2}, {-3.5f, -4}, {0.5f, 0}, {1.5f, 2}, {-0.5f, 0}, {2.4f, 2},
                 {2.6f, 3}, {-2.6f, -3}, {1e9f, 1e9f}}) {
    EXPECT_EQ(Mathf::Round(c.value), c.rounded) << c.value;
    EXPECT_EQ(Mathf::RoundToInt(c.value), static_cast<int>(c.rounded)) << c.value;
  }
}

TEST(MathfTest, FloatToInt32TruncatesAndMapsTheUndefinedRangeToIntMin) {
  constexpr float nan = std::numeric_limits<float>::quiet_NaN();
  constexpr float inf = std::numeric_limits<float>::infinity();
  struct Case {
    float value;
    int converted;
  };
  // INT_MIN is both the answer for anything out of range and the true result for -2^31, so a
  // caller cannot tell the two apart from the result. 2147483520 is 2^31 - 128, the largest float
  // below 2^31, because floats of that size are 128 apart.
  for (Case c : {Case{nan, INT_MIN}, {inf, INT_MIN}, {-inf, INT_MIN}, {2147483648.0f, INT_MIN},  // 2^31
                 {-2147483648.0f, INT_MIN},  // -2^31 itself is in range
                 {2147483520.0f, 2147483520}, {1e10f, INT_MIN}, {-1e10f, INT_MIN}, {-2.7f, -2}, {2.7f, 2},
                 {-0.9f, 0}}) {
    EXPECT_EQ(Mathf::FloatToInt32(c.value), c.converted) << c.value;
  }
  // Evaluated by the compiler, so the conversion has to stay constexpr; a version built on a
  // run-time-only intrinsic would fail here.
  static_assert(Mathf::FloatToInt32(-2.7f) == -2);
}

TEST(MathfTest, ToIntConversionsShareTheDefinedOutOfRange) {
  EXPECT_EQ(Mathf::FloorToInt(-2.5f), -3);
  EXPECT_EQ(Mathf::CeilToInt(-2.5f), -2);
  // 3e9 does not fit an int, and a plain cast of it would be undefined behaviour. The result is
  // INT_MIN even for a value too large, not a clamp to INT_MAX.
  EXPECT_EQ(Mathf::FloorToInt(3e9f), INT_MIN);
  EXPECT_EQ(Mathf::CeilToInt(-3e9f), INT_MIN);
  EXPECT_EQ(Mathf::RoundToInt(std::numeric_limits<float>::quiet_NaN()), INT_MIN);
}

TEST(MathfTest, ApproximatelyScalesWithTheOperandsDownToEightDenormals) {
  const float denormal = Mathf::Epsilon;
  struct Case {
    float a, b;
    bool approximately;
  };
  // Against 0 the difference is as large as the larger operand, so a relative tolerance cannot
  // help and only the floor counts: 7 denormals pass, 8 do not. For larger values the limit is
  // relative: 0.5 on 1e6 is 5e-7 of it and passes, 2 on 1e6 is 2e-6 and fails.
  for (Case c : {Case{0, 0, true}, {0, denormal, true}, {0, 7 * denormal, true}, {0, 8 * denormal, false},
                 {0, 1e-40f, false}, {0, 1e-38f, false}, {-denormal, denormal, true},
                 {1, 1.0000005f, true}, {1, 1.000002f, false}, {1e6f, 1e6f + 0.5f, true}, {1e6f, 1e6f + 2, false},
                 {-1, 1, false}}) {
    EXPECT_EQ(Mathf::Approximately(c.a, c.b), c.approximately) << c.a << " ~ " << c.b;
    // The answer must not depend on which operand comes first.
    EXPECT_EQ(Mathf::Approximately(c.b, c.a), c.approximately) << c.b << " ~ " << c.a;
  }
}

TEST(MathfTest, SignCountsZeroAsPositive) {
  EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
  // -0 compares equal to 0; reading the sign bit instead of comparing would give -1 here.
  EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
  EXPECT_EQ(Mathf::Sign(-1e-30f), -1.0f);
  EXPECT_EQ(Mathf::Sign(5.0f), 1.0f);
}

TEST(MathfTest, InterpolationClampsWhereNamed) {
  EXPECT_EQ(Mathf::Lerp(2, 4, 1.5f), 4.0f);
  EXPECT_EQ(Mathf::Lerp(2, 4, -1), 2.0f);
  // 2 + (4 - 2) * 1.5 = 5, past the end of the range.
  EXPECT_EQ(Mathf::LerpUnclamped(2, 4, 1.5f), 5.0f);
  EXPECT_EQ(Mathf::InverseLerp(2, 4, 3), 0.5f);
  EXPECT_EQ(Mathf::InverseLerp(2, 4, 10), 1.0f);
  EXPECT_EQ(Mathf::InverseLerp(3, 3, 10), 0.0f);  // no range: 0, not a division by zero
  // With t = 0.5 the curve 3t^2 - 2t^3 is 0.75 - 0.25 = 0.5, so the middle of the range stays in
  // the middle.
  EXPECT_EQ(Mathf::SmoothStep(0, 10, 0.5f), 5.0f);
  EXPECT_EQ(Mathf::SmoothStep(0, 10, 2), 10.0f);
  EXPECT_EQ(Mathf::MoveTowards(0, 10, 3), 3.0f);
  EXPECT_EQ(Mathf::MoveTowards(0, 10, 30), 10.0f);
  // The step is a distance without a sign; the direction comes from the target.
  EXPECT_EQ(Mathf::MoveTowards(0, -10, 3), -3.0f);
  EXPECT_EQ(Mathf::Clamp(5, 0, 3), 3);
  EXPECT_EQ(Mathf::Clamp01(-0.5f), 0.0f);
}

TEST(MathfTest, WrappingAndAngles) {
  // The remainder takes the sign of the length, where fmod would give -1.
  EXPECT_EQ(Mathf::Repeat(-1, 3), 2.0f);
  EXPECT_EQ(Mathf::Repeat(7, 3), 1.0f);
  // The value runs up to 3 and back over a period of 6, so 4 is one step into the way back: 3 - 1
  // = 2.
  EXPECT_EQ(Mathf::PingPong(4, 3), 2.0f);
  EXPECT_EQ(Mathf::PingPong(1, 3), 1.0f);
  // 350 - 10 = 340 is more than half a turn, so the shorter way is 340 - 360 = -20.
  EXPECT_EQ(Mathf::DeltaAngle(10, 350), -20.0f);
  EXPECT_EQ(Mathf::DeltaAngle(350, 10), 20.0f);
  EXPECT_EQ(Mathf::DeltaAngle(0, 180), 180.0f);
  EXPECT_EQ(Mathf::DeltaAngle(180, 0), 180.0f);  // (-180, 180]
  EXPECT_EQ(Mathf::DeltaAngle(0, 720 + 45), 45.0f);
  // The result is not wrapped back below 360: 350 + 20 * 0.5 = 360, not 0.
  EXPECT_EQ(Mathf::LerpAngle(350, 10, 0.5f), 360.0f);  // the short way, through 0
  EXPECT_EQ(Mathf::LerpAngle(10, 350, 0.5f), 0.0f);
}

TEST(MathfTest, PowersOfTwo) {
  struct Case {
    int value;
    bool isPower;
  };
  // INT_MIN has a single bit set and 0 has none, so the usual test v & (v - 1) alone would accept
  // both; the sign and zero need checks of their own.
  for (Case c : {Case{0, false}, {1, true}, {2, true}, {3, false}, {64, true}, {65, false}, {1 << 30, true},
                 {-8, false}, {INT_MIN, false}}) {
    EXPECT_EQ(Mathf::IsPowerOfTwo(c.value), c.isPower) << c.value;
  }
  EXPECT_EQ(Mathf::NextPowerOfTwo(-5), 1);
  EXPECT_EQ(Mathf::NextPowerOfTwo(0), 1);
  EXPECT_EQ(Mathf::NextPowerOfTwo(5), 8);
  EXPECT_EQ(Mathf::NextPowerOfTwo(64), 64);
  EXPECT_EQ(Mathf::NextPowerOfTwo(1 << 30), 1 << 30);
  // 2^30 is the largest power of two an int can hold. One more would need 2^31, so the call throws
  // rather than return an overflowed value.
  EXPECT_THROW(Mathf::NextPowerOfTwo((1 << 30) + 1), ArgumentOutOfRangeException);
}

}  // namespace
}  // namespace VornEngine
