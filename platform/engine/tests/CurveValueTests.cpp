// Curves and gradients hand out copies of their keys: a caller changes a curve only by setting its keys whole.
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/Gradient.h"
#include "platform/engine/WrapMode.h"

namespace VornEngine {
namespace {

TEST(CurveValueTest, KeysAreReadAsACopyAndSetWhole) {
  AnimationCurve curve;
  curve.SetKeys({Keyframe{0, 1}, Keyframe{1, 0}});
  // The list is the caller's own, so changing an entry has no effect on the curve until SetKeys
  // hands the whole list back.
  std::vector<Keyframe> keys = curve.keys();
  keys[0].value = 5;
  EXPECT_EQ(curve.keys()[0].value, 1.0f);
  curve.SetKeys(keys);
  EXPECT_EQ(curve.keys()[0].value, 5.0f);

  Gradient gradient;
  gradient.SetAlphaKeys({GradientAlphaKey{1, 0}});
  // This writes into a temporary copy that is gone at the end of the statement, so the gradient
  // still answers 1.
  gradient.alphaKeys()[0].alpha = 0;
  EXPECT_EQ(gradient.alphaKeys()[0].alpha, 1.0f);
  // Setting alpha keys adds no colour keys; the two lists are separate.
  EXPECT_TRUE(gradient.colorKeys().empty());
}

TEST(CurveValueTest, NewValuesStartAtTheirDefaults) {
  const AnimationCurve curve;
  EXPECT_TRUE(curve.keys().empty());
  EXPECT_EQ(curve.preWrapMode, WrapMode::Default);
  EXPECT_EQ(WrapMode::Once, WrapMode::Clamp);  // one mode, two names, as files store it
  EXPECT_EQ(Gradient().mode, GradientMode::Blend);
  EXPECT_EQ(Keyframe().weightedMode, WeightedMode::None);
}

TEST(CurveValueTest, EvaluatesBetweenKeysWithTheirTangentsAndPastTheEndsByTheWrapModes) {
  // Flat tangents ease in and out: a quarter of the way in is 0.15625 of the rise.
  AnimationCurve eased;
  eased.SetKeys({Keyframe{0, 0}, Keyframe{1, 10}});
  AnimationCurve linear;
  // The last two numbers are the incoming and outgoing tangents. Both tangents facing the segment
  // equal its slope of 10, which makes it a straight line: 2.5 at a quarter.
  linear.SetKeys({Keyframe{0, 0, 0, 10}, Keyframe{1, 10, 10, 0}});
  struct Case {
    const AnimationCurve* curve;
    WrapMode mode;
    float time;
    float expected;
  };
  // Loop brings 1.25 and -0.75 back to 0.25, and 3 to the start, so it gives 0 and not the end
  // value 10. PingPong runs backwards every second time: 1.25 becomes 0.75, giving 8.4375, and 2
  // is back at the start.
  const Case cases[] = {
      {&eased, WrapMode::Default, 0.5f, 5},        {&eased, WrapMode::Default, 0.25f, 1.5625f},
      {&linear, WrapMode::Default, 0.25f, 2.5f},   {&eased, WrapMode::Once, 2, 10},
      {&eased, WrapMode::Once, -1, 0},             {&eased, WrapMode::ClampForever, 7, 10},
      {&eased, WrapMode::Loop, 1.25f, 1.5625f},    {&eased, WrapMode::Loop, -0.75f, 1.5625f},
      {&eased, WrapMode::Loop, 3, 0},              {&eased, WrapMode::PingPong, 1.25f, 8.4375f},
      {&eased, WrapMode::PingPong, -0.25f, 1.5625f}, {&eased, WrapMode::PingPong, 2, 0},
  };
  for (const Case& c : cases) {
    // Each case works on a copy, so its wrap modes do not carry over to the next case using the
    // same curve.
    AnimationCurve curve = *c.curve;
    curve.preWrapMode = c.mode;
    curve.postWrapMode = c.mode;
    EXPECT_NEAR(curve.Evaluate(c.time), c.expected, 1e-4f) << "mode " << static_cast<int>(c.mode) << " at " << c.time;
  }
  // A curve without keys evaluates to 0. With one key there is no span to loop over, so its value
  // holds at any time.
  EXPECT_EQ(AnimationCurve().Evaluate(3), 0.0f);
  AnimationCurve single;
  single.AddKey(2, 4);
  single.postWrapMode = WrapMode::Loop;
  EXPECT_EQ(single.Evaluate(9), 4.0f);
}

TEST(CurveValueTest, KeysAreAddedInTimeOrderOnceEachAndRemovedByIndex) {
  AnimationCurve curve;
  // The result is the index the key ends up at. Time 0 goes in front of time 1, so it also gets 0,
  // and 0.5 then lands between them at 1.
  EXPECT_EQ(curve.AddKey(1, 10), 0);
  EXPECT_EQ(curve.AddKey(0, 0), 0);
  EXPECT_EQ(curve.AddKey(0.5f, 3), 1);
  // A time that is already taken is refused with -1, and the first value, 3, stays.
  EXPECT_EQ(curve.AddKey(0.5f, 9), -1);
  ASSERT_EQ(curve.length(), 3);
  EXPECT_EQ(curve.keys()[1].value, 3.0f);
  curve.RemoveKey(0);
  EXPECT_EQ(curve.keys().front().time, 0.5f);
  // Two keys are left, so 2 is the first index past the end.
  EXPECT_THROW(curve.RemoveKey(2), ArgumentOutOfRangeException);
  EXPECT_THROW(curve.RemoveKey(-1), ArgumentOutOfRangeException);
  EXPECT_EQ(curve.length(), 2);
}

}  // namespace
}  // namespace VornEngine
