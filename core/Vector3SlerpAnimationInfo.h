/*
 * Plugs spherical interpolation into the AnimationInfo base, which is handed the endpoints,
 * duration, easing, callback and target; only the blend step is supplied here.
 */
#pragma once
// Directions turned and lengths blended, the fraction clamped to 0..1.

#include "core/AnimationInfo.h"
#include "platform/engine/Vector3.h"

namespace Arbelt::QvCommon {

template <class TObj>
class Vector3SlerpAnimationInfo : public AnimationInfo<TObj, VornEngine::Vector3> {
 public:
  using Base = AnimationInfo<TObj, VornEngine::Vector3>;
  Vector3SlerpAnimationInfo(VornEngine::Vector3 from, VornEngine::Vector3 to, float duration, typename Base::EasingFunction easingFunction,
        typename Base::Callback callback, TObj target)
      : Base(from, to, duration, std::move(easingFunction), std::move(callback), std::move(target)) {}

 protected:
  // Turning keeps the length of equally long vectors, where a straight blend of (1, 0, 0) and (0,
  // 1, 0) would shrink to about 0.707 halfway.
  VornEngine::Vector3 Lerp(const VornEngine::Vector3& from, const VornEngine::Vector3& to, float t) const override { return VornEngine::Vector3::Slerp(from, to, t); }
};

}  // namespace Arbelt::QvCommon
