/*
 * Turns elapsed time into an eased fraction and hands it to the derived class's Apply.
 * Not-a-number in m_t is itself the aborted state, and SetT cannot leave it. The easing curves are
 * plain functions of a fraction, fit to be passed to the constructor.
 */
#include "core/AnimationInfoBase.h"

#include <cmath>
#include <limits>

#include "platform/engine/Exceptions.h"
#include "platform/engine/Mathf.h"

namespace Arbelt::QvCommon {

AnimationInfoBase::AnimationInfoBase(float duration, EasingFunction easingFunction)
    : m_duration(duration), m_easingFunction(std::move(easingFunction)) {
  // Tested on the member, because the parameter has already been moved from.
  if (!m_easingFunction) throw VornEngine::ArgumentNullException("Value cannot be null.", "easingFunction");
}

void AnimationInfoBase::SetT(float t) {
  if (IsAborted()) return;
  // The argument order matters: with t first, std::max returns a not-a-number t unchanged, while
  // the reverse order would turn it into 0.
  m_t = std::max(t, 0.0f);
  // Not-a-number aborts: no value can be made of it.
  if (IsAborted()) return;
  // Decided before the division, so a zero duration completes at once instead of dividing by zero.
  // With duration 2, t = 0.5 eases 0.25, and t = 3 gives exactly 1 while Apply still receives 3 as
  // elapsed.
  bool completed = m_t >= m_duration;
  float eased = completed ? 1.0f : m_easingFunction(m_t / m_duration);
  Apply(eased, m_t, completed);
}

void AnimationInfoBase::Abort() { m_t = std::numeric_limits<float>::quiet_NaN(); }

bool AnimationInfoBase::IsAborted() const { return std::isnan(m_t); }

// ---- Easing ----

namespace {
constexpr float kTurns = 26.0f * VornEngine::Mathf::PI;
}

float AnimationInfoBase::EaseLinear(float t) { return t; }
float AnimationInfoBase::EaseInQuad(float t) { return t * t; }
float AnimationInfoBase::EaseOutQuad(float t) { return t * (2 - t); }
float AnimationInfoBase::EaseInOutQuad(float t) { return t < 0.5f ? 2 * t * t : (4 - 2 * t) * t - 1; }
float AnimationInfoBase::EaseInCubic(float t) { return t * t * t; }
float AnimationInfoBase::EaseOutCubic(float t) { return (t - 1) * (t - 1) * (t - 1) + 1; }
float AnimationInfoBase::EaseInOutCubic(float t) {
  return t < 0.5f ? 4 * t * t * t : (t - 1) * (2 * t - 2) * (2 * t - 2) + 1;
}
float AnimationInfoBase::EaseInQuart(float t) { return t * t * t * t; }
float AnimationInfoBase::EaseOutQuart(float t) { return 1 - (t - 1) * (t - 1) * (t - 1) * (t - 1); }
float AnimationInfoBase::EaseInOutQuart(float t) {
  // For the second half, u runs from -0.5 to 0: t = 0.75 gives 1 - 8/256 = 0.96875, mirroring
  // 0.03125 at 0.25.
  float u = t - 1;
  return t < 0.5f ? 8 * t * t * t * t : 1 - 8 * u * u * u * u;
}
float AnimationInfoBase::ElasticEaseIn(float t) { return std::sin(kTurns * t) * std::pow(2.0f, 10 * (t - 1)); }
float AnimationInfoBase::ElasticEaseOut(float t) {
  return std::sin(-kTurns * (t + 1)) * std::pow(2.0f, -10 * t) + 1;
}
float AnimationInfoBase::ElasticEaseInOut(float t) {
  if (t < 0.5f) {
    float u = 2 * t;
    return 0.5f * std::sin(kTurns * u) * std::pow(2.0f, 10 * (u - 1));
  }
  float w = 2 * t - 1;
  return 0.5f * (std::sin(-kTurns * (w + 1)) * std::pow(2.0f, -10 * w) + 2);
}

}  // namespace Arbelt::QvCommon
