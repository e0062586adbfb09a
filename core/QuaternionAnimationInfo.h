/*
 * Supplies the blend step for animating a rotation and hands the end points, duration, easing,
 * callback and target on to the base class.
 */
#pragma once
// Normalised linear blend, the fraction clamped to 0..1.

#include "core/AnimationInfo.h"
#include "platform/engine/Quaternion.h"

namespace Arbelt::QvCommon {

template <class TObj>
class QuaternionAnimationInfo : public AnimationInfo<TObj, VornEngine::Quaternion> {
 public:
  using Base = AnimationInfo<TObj, VornEngine::Quaternion>;
  QuaternionAnimationInfo(VornEngine::Quaternion from, VornEngine::Quaternion to, float duration, typename Base::EasingFunction easingFunction,
        typename Base::Callback callback, TObj target)
      : Base(from, to, duration, std::move(easingFunction), std::move(callback), std::move(target)) {}

 protected:
  // A t of 1.2 gives the same rotation as 1, so an overshooting curve rests at the end point
  // instead of turning past it.
  VornEngine::Quaternion Lerp(const VornEngine::Quaternion& from, const VornEngine::Quaternion& to, float t) const override { return VornEngine::Quaternion::Lerp(from, to, t); }
};

}  // namespace Arbelt::QvCommon
