// Random: one seed, one sequence; every draw stays in its documented range, including the full int range.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <vector>

#include "platform/engine/Random.h"

namespace VornEngine {
namespace {

// Draws from the static Random generator and checks that its output repeats and stays in bounds.
// The generator's state is shared by every call, so each test seeds it with InitState first, and
// adding or moving a draw changes the values after it. Draws mixes four kinds of draw per round,
// giving 200 values for 50 rounds, so the compared sequences cover more than Value.
std::vector<float> Draws(int count) {
  std::vector<float> values;
  for (int i = 0; i < count; ++i) {
    values.push_back(Random::Value());
    values.push_back(Random::Range(-5.0f, 5.0f));
    values.push_back(static_cast<float>(Random::Range(0, 1000)));
    values.push_back(Random::OnUnitSphere().x);
  }
  return values;
}

TEST(RandomTest, TheSameSeedGivesTheSameSequence) {
  Random::InitState(42);
  std::vector<float> first = Draws(50);
  Random::InitState(7);
  std::vector<float> other = Draws(50);
  // Seeding again must restart the sequence whatever was drawn in between.
  Random::InitState(42);
  EXPECT_EQ(Draws(50), first);
  EXPECT_NE(other, first);
}

TEST(RandomTest, DrawsStayInTheirRanges) {
  Random::InitState(1);
  // Started at the opposite ends so that the draws themselves pull them apart.
  float lowest = 1, highest = 0;
  for (int i = 0; i < 20000; ++i) {
    float value = Random::Value();
    ASSERT_GE(value, 0.0f);
    ASSERT_LT(value, 1.0f);
    lowest = std::min(lowest, value);
    highest = std::max(highest, value);

    float ranged = Random::Range(2.0f, 3.0f);
    ASSERT_GE(ranged, 2.0f);
    ASSERT_LE(ranged, 3.0f);

    int dice = Random::Range(1, 7);
    ASSERT_GE(dice, 1);
    ASSERT_LT(dice, 7);
    int reversed = Random::Range(10, 5);  // (5, 10]
    ASSERT_GT(reversed, 5);
    ASSERT_LE(reversed, 10);
    Random::Range(INT_MIN, INT_MAX);  // the span does not overflow
    // Only INT_MIN and INT_MIN + 1 are allowed here.
    ASSERT_LT(Random::Range(INT_MIN, INT_MIN + 2), INT_MIN + 2);

    ASSERT_LE(Random::InsideUnitSphere().SqrMagnitude(), 1.0f + 1e-6f);
    ASSERT_LE(Random::InsideUnitCircle().SqrMagnitude(), 1.0f + 1e-6f);
    ASSERT_NEAR(Random::OnUnitSphere().Magnitude(), 1.0f, 1e-5f);
    Quaternion q = Random::RotationUniform();
    ASSERT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
  }
  // For uniform draws, the chance that 20000 of them all miss the lowest thousandth is about 2e-9.
  EXPECT_LT(lowest, 0.001f);  // the range is actually covered
  EXPECT_GT(highest, 0.999f);
  // An empty range returns its bound.
  EXPECT_EQ(Random::Range(3, 3), 3);
}

}  // namespace
}  // namespace VornEngine
