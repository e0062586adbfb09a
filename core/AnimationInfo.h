#pragma once
// A value animation from one value to another over a duration, handing each value to a callback with its target.

#include <functional>

#include "core/AnimationInfoBase.h"
#include "platform/engine/Exceptions.h"

namespace Arbelt::QvCommon {

// (target, value, elapsed seconds, completed)
template <class TObj, class TValue>
using AnimationCallback = std::function<void(const TObj&, const TValue&, float, bool)>;

template <class TObj, class TValue>
class AnimationInfo : public AnimationInfoBase {
 public:
  using Callback = AnimationCallback<TObj, TValue>;

 protected:
  // A missing easing function or callback throws ArgumentNullException ("easingFunction", "callback").
  AnimationInfo(TValue from, TValue to, float duration, EasingFunction easingFunction, Callback callback,
                TObj target)
      : AnimationInfoBase(duration, std::move(easingFunction)),
        m_target(std::move(target)),
        m_from(std::move(from)),
        m_to(std::move(to)),
        m_callback(std::move(callback)) {
    if (!m_callback) throw VornEngine::ArgumentNullException("Value cannot be null.", "callback");
  }

  virtual TValue Lerp(const TValue& from, const TValue& to, float t) const = 0;

 private:
  void Apply(float easedFraction, float elapsed, bool completed) override {
    m_callback(m_target, Lerp(m_from, m_to, easedFraction), elapsed, completed);
  }

  TObj m_target;
  TValue m_from;
  TValue m_to;
  Callback m_callback;
};

}  // namespace Arbelt::QvCommon
