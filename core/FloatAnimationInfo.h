/*
 * Supplies the float interpolation for AnimationInfo, whose constructor takes the range, duration,
 * easing, callback and target.
 */
#pragma once
// Not clamped: elastic easing overshoots the end value.

#include "core/AnimationInfo.h"

namespace Arbelt::QvCommon {

template <class TObj>
class FloatAnimationInfo : public AnimationInfo<TObj, float> {
 public:
  using Base = AnimationInfo<TObj, float>;
  FloatAnimationInfo(float from, float to, float duration, typename Base::EasingFunction easingFunction,
        typename Base::Callback callback, TObj target)
      : Base(from, to, duration, std::move(easingFunction), std::move(callback), std::move(target)) {}

 protected:
  // With from 10 and to 20, a t of 1.1 gives -1 + 22 = 21, past the end.
  float Lerp(const float& from, const float& to, float t) const override { return from * (1 - t) + to * t; }
};

}  // namespace Arbelt::QvCommon
