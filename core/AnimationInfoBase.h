#pragma once
// The state every value animation shares, its T rule, and the easing functions (fractions 0..1 to fractions).

#include <functional>

#include "core/IAnimationInfo.h"

namespace Arbelt::QvCommon {

class AnimationInfoBase : public IAnimationInfo {
 public:
  using EasingFunction = std::function<float(float)>;

  // ---- IAnimationInfo ----
  float Duration() const override { return m_duration; }
  float T() const override { return m_t; }
  // Clamped at 0; ignored once aborted. Exactly the end value at or past the duration, with completed set.
  void SetT(float t) override;
  float Delay() const override { return m_delay; }
  void SetDelay(float delay) override { m_delay = delay; }
  bool InProgress() const override { return m_t > 0 && m_t < m_duration; }
  void Abort() override;
  bool IsAborted() const;

  // ---- Easing ----
  static float EaseLinear(float t);
  static float EaseInQuad(float t);
  static float EaseOutQuad(float t);
  static float EaseInOutQuad(float t);
  static float EaseInCubic(float t);
  static float EaseOutCubic(float t);
  static float EaseInOutCubic(float t);
  static float EaseInQuart(float t);
  static float EaseOutQuart(float t);
  static float EaseInOutQuart(float t);
  // 26 pi is 13 full turns, so these overshoot their end points.
  static float ElasticEaseIn(float t);
  static float ElasticEaseOut(float t);
  static float ElasticEaseInOut(float t);

 protected:
  // A missing easing function throws ArgumentNullException ("easingFunction").
  AnimationInfoBase(float duration, EasingFunction easingFunction);
  // Hands the value at the eased fraction to the callback.
  virtual void Apply(float easedFraction, float elapsed, bool completed) = 0;

 private:
  float m_duration;
  float m_t = 0;
  float m_delay = 0;
  EasingFunction m_easingFunction;
};

}  // namespace Arbelt::QvCommon
