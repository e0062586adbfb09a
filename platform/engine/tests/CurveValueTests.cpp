// Curves and gradients hand out copies of their keys: a caller changes a curve only by setting its keys whole.
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Gradient.h"
#include "platform/engine/WrapMode.h"

namespace VornEngine {
namespace {

TEST(CurveValueTest, KeysAreReadAsACopyAndSetWhole) {
  AnimationCurve curve;
  curve.SetKeys({Keyframe{0, 1}, Keyframe{1, 0}});
  std::vector<Keyframe> keys = curve.keys();
  keys[0].value = 5;
  EXPECT_EQ(curve.keys()[0].value, 1.0f);
  curve.SetKeys(keys);
  EXPECT_EQ(curve.keys()[0].value, 5.0f);

  Gradient gradient;
  gradient.SetAlphaKeys({GradientAlphaKey{1, 0}});
  gradient.alphaKeys()[0].alpha = 0;
  EXPECT_EQ(gradient.alphaKeys()[0].alpha, 1.0f);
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

}  // namespace
}  // namespace VornEngine
