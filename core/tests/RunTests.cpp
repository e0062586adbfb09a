/*
 * Checks the animation runner, the animations it advances and the easing functions behind them.
 * Most tests give animations to the runner and tick it with a chosen frame time; each callback
 * appends the value it received to a vector, which is then compared with the expected course.
 * Others set an animation's position by hand, without the runner, to reach clamping, aborting and
 * overshoot. Animations that have completed or were aborted must be gone from the runner's list
 * after the tick.
 */
#include "core/Run.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "core/FloatAnimationInfo.h"
#include "core/QuaternionAnimationInfo.h"
#include "core/RegisterCoreUtilities.h"
#include "core/Vector3AnimationInfo.h"
#include "platform/engine/SceneObject.h"
#include "testing/EngineTest.h"

namespace {

using namespace Arbelt::QvCommon;
using VornEngine::Vector3;

// Records one callback, so the number of steps is the number of calls and their order is the order
// of the calls.
struct Step {
  float value;
  float t;
  bool completed;
};

class RunTests : public Tavrin::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterCoreUtilities();
    run = VornEngine::SceneObject::Create("Run")->AddComponent<Arbelt::QvCommon::Run>();
  }

  // The callback holds a reference to steps, so the vector must outlive whatever can still advance
  // the animation. The final 0 fills the int argument, which the callback ignores.
  std::shared_ptr<FloatAnimationInfo<int>> Float(float from, float to, float duration, std::vector<Step>& steps,
                                                 AnimationInfoBase::EasingFunction easing = AnimationInfoBase::EaseLinear) {
    return std::make_shared<FloatAnimationInfo<int>>(
        from, to, duration, std::move(easing),
        [&steps](const int&, const float& v, float t, bool done) { steps.push_back({v, t, done}); }, 0);
  }

  Arbelt::QvCommon::Run* run = nullptr;
};

TEST_F(RunTests, FloatAnimationCallsBackEachFrameCompletesOnceAndIsRemoved) {
  std::vector<Step> steps;
  auto animation = Float(0, 10, 1, steps);
  run->Animation(animation);
  run->Animation(animation);  // added twice, runs once
  // Five frames of 0.25 s meet a duration of 1 s: the fourth completes the animation, and the
  // fifth shows that no further call follows. Running it twice would have recorded more than four
  // steps.
  Tick(5, 0.25f);
  ASSERT_EQ(steps.size(), 4u);
  const float expected[] = {2.5f, 5, 7.5f, 10};
  for (int i = 0; i < 4; ++i) {
    EXPECT_FLOAT_EQ(steps[i].value, expected[i]);
    EXPECT_EQ(steps[i].completed, i == 3);
  }
  EXPECT_TRUE(run->Animations().empty());
  EXPECT_EQ(Arbelt::QvCommon::Run::Instance(), run);
}

TEST_F(RunTests, DelayZeroDurationAndTwoCompletionsInOneFrame) {
  std::vector<Step> delayed, instant, other;
  auto a = Float(0, 1, 0.5f, delayed);
  // A delay of 0.5 s plus a duration of 0.5 s ends at 1 s, in the same frame as the undelayed 1 s
  // animation below.
  a->SetDelay(0.5f);
  run->Animation(a);
  // With a duration of zero the first frame has to deliver the end value 4 and complete, without a
  // position computed as time divided by zero.
  run->Animation(Float(3, 4, 0, instant));
  run->Animation(Float(0, 1, 1.0f, other));
  Tick(0.5f);
  ASSERT_EQ(instant.size(), 1u);
  EXPECT_TRUE(instant[0].completed);
  EXPECT_FLOAT_EQ(instant[0].value, 4);
  // At 0.5 s the delay has only just run out, so not even the start value has been reported.
  EXPECT_TRUE(delayed.empty());
  Tick(0.5f);
  // The delayed one and the other both complete in this frame.
  ASSERT_EQ(delayed.size(), 1u);
  EXPECT_TRUE(delayed[0].completed);
  ASSERT_EQ(other.size(), 2u);
  EXPECT_TRUE(other[1].completed);
  // Both animations finish in one pass over the list, so removing the first must not make the pass
  // skip the second.
  EXPECT_TRUE(run->Animations().empty());
}

TEST_F(RunTests, SettingTClampsAndAbortStopsEverything) {
  std::vector<Step> steps;
  auto animation = Float(0, 10, 1, steps);
  // Positions are held within 0 and 1, so -3 becomes 0 and 7, further down, becomes 1. At exactly
  // 0 the animation does not count as being in progress yet.
  animation->SetT(-3);
  EXPECT_EQ(animation->T(), 0);
  EXPECT_FALSE(animation->InProgress());
  animation->SetT(0.5f);
  EXPECT_TRUE(animation->InProgress());
  animation->SetT(7);
  EXPECT_FLOAT_EQ(steps.back().value, 10);
  EXPECT_TRUE(steps.back().completed);
  steps.clear();
  // Not-a-number marks an aborted animation, so it has to get past the clamping unchanged instead
  // of becoming 0 or 1.
  animation->SetT(std::nanf(""));
  EXPECT_TRUE(steps.empty()) << "setting not-a-number aborts without a callback";
  EXPECT_TRUE(std::isnan(animation->T()));

  auto aborted = Float(0, 10, 1, steps);
  run->Animation(aborted);
  aborted->Abort();
  // Abort is final: a valid position set later is ignored, which leaves T at not-a-number and
  // makes no callback.
  aborted->SetT(0.5f);
  EXPECT_TRUE(std::isnan(aborted->T()));
  EXPECT_FALSE(aborted->InProgress());
  Tick();
  EXPECT_TRUE(steps.empty());
  EXPECT_TRUE(run->Animations().empty()) << "an aborted animation is dropped instead of staying listed";
}

TEST_F(RunTests, ElasticFloatOvershootsWhileVectorIsClamped) {
  std::vector<Step> steps;
  // Elastic easing swings past 1 before it settles. The float animation follows it beyond its end
  // value, while the vector animation limits the eased position and stays between its two ends.
  auto f = Float(0, 1, 1, steps, AnimationInfoBase::ElasticEaseOut);
  std::vector<Vector3> vectors;
  auto v = std::make_shared<Vector3AnimationInfo<int>>(
      Vector3{0, 0, 0}, Vector3{1, 0, 0}, 1, AnimationInfoBase::ElasticEaseOut,
      [&vectors](const int&, const Vector3& value, float, bool) { vectors.push_back(value); }, 0);
  // Steps from 1/30 to 29/30 leave out both ends, since the overshoot lies between them. Neither
  // animation is given to the runner.
  for (int i = 1; i < 30; ++i) {
    f->SetT(i / 30.0f);
    v->SetT(i / 30.0f);
  }
  float maxFloat = 0, maxVector = 0;
  for (const Step& s : steps) maxFloat = std::max(maxFloat, s.value);
  for (const Vector3& p : vectors) maxVector = std::max(maxVector, p.x);
  EXPECT_GT(maxFloat, 1.0f);
  EXPECT_LE(maxVector, 1.0f);
}

TEST_F(RunTests, MissingEasingOrCallbackThrows) {
  // A valid callback makes the missing easing function the only bad argument in the first case.
  auto callback = [](const int&, const float&, float, bool) {};
  try {
    FloatAnimationInfo<int>(0, 1, 1, nullptr, callback, 0);
    // Reached only when the constructor accepts the null argument. Both cases throw the same type,
    // so the parameter name is what tells them apart.
    FAIL();
  } catch (const VornEngine::ArgumentNullException& e) {
    EXPECT_EQ(e.ParamName(), "easingFunction");
  }
  try {
    FloatAnimationInfo<int>(0, 1, 1, AnimationInfoBase::EaseLinear, nullptr, 0);
    FAIL();
  } catch (const VornEngine::ArgumentNullException& e) {
    EXPECT_EQ(e.ParamName(), "callback");
  }
}

// The easing functions are plain functions of a float, so this test needs neither the fixture nor
// a running engine.
TEST(EasingTests, TableValues) {
  using E = AnimationInfoBase;
  struct Case {
    const char* name;
    float (*f)(float);
    float t;
    float expected;
  };
  // The in-out curves have a separate formula for each half, hence the lo and hi rows. For
  // example, InOutQuad at 0.25 is 2 × 0.25² = 0.125, and InOutQuart at 0.75 is 1 - 8 × 0.25⁴ =
  // 0.96875.
  const Case cases[] = {
      {"InQuad", E::EaseInQuad, 0.5f, 0.25f},        {"OutQuad", E::EaseOutQuad, 0.5f, 0.75f},
      {"InOutQuad lo", E::EaseInOutQuad, 0.25f, 0.125f}, {"InOutQuad hi", E::EaseInOutQuad, 0.75f, 0.875f},
      {"InCubic", E::EaseInCubic, 0.5f, 0.125f},     {"OutCubic", E::EaseOutCubic, 0.5f, 0.875f},
      {"InOutCubic hi", E::EaseInOutCubic, 0.75f, 0.9375f}, {"InQuart", E::EaseInQuart, 0.5f, 0.0625f},
      {"OutQuart", E::EaseOutQuart, 0.5f, 0.9375f},  {"InOutQuart hi", E::EaseInOutQuart, 0.75f, 0.96875f},
      {"ElasticIn end", E::ElasticEaseIn, 1, 0},     {"ElasticOut end", E::ElasticEaseOut, 1, 1},
      {"ElasticInOut mid", E::ElasticEaseInOut, 0.5f, 1},
  };
  // The tolerance absorbs float rounding in the powers and sines, and the name tells which row
  // failed.
  for (const Case& c : cases) EXPECT_NEAR(c.f(c.t), c.expected, 1e-4f) << c.name;
}

}  // namespace
