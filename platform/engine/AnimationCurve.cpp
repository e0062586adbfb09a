/*
 * Keeps keyframes in time order and reads a value at any time between or beyond them. Evaluate
 * first wraps the time into the keyed span, then finds the two neighbouring keys by binary search
 * and blends them with Hermite. AddKey keeps the order the searches rely on; SetKeys stores its
 * list as given, so that list must already be sorted by time.
 */
#include "platform/engine/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/engine/Exceptions.h"
#include "platform/engine/Mathf.h"

namespace VornEngine {
namespace {

// Tangents are slopes per unit of time, so they are scaled by the span. With flat tangents, keys
// (0, 0) and (2, 10) at time 1 give s = 0.5 and the value 5.
float Hermite(const Keyframe& from, const Keyframe& to, float time) {
  const float span = to.time - from.time;
  if (span <= 0) return from.value;
  const float s = (time - from.time) / span;
  const float s2 = s * s;
  const float s3 = s2 * s;
  return (2 * s3 - 3 * s2 + 1) * from.value + (s3 - 2 * s2 + s) * span * from.outTangent +
         (-2 * s3 + 3 * s2) * to.value + (s3 - s2) * span * to.inTangent;
}

// The time inside [start, end] that a time outside it maps to under the end's wrap mode.
float Wrapped(float time, float start, float end, WrapMode mode) {
  const float span = end - start;
  if (span <= 0) return start;
  switch (mode) {
    case WrapMode::Loop:
      return start + Mathf::Repeat(time - start, span);
    case WrapMode::PingPong:
      return start + Mathf::PingPong(time - start, span);
    default:
      return std::clamp(time, start, end);
  }
}

}  // namespace

int AnimationCurve::AddKey(float time, float value) {
  const auto at = std::lower_bound(m_keys.begin(), m_keys.end(), time,
                                   [](const Keyframe& key, float t) { return key.time < t; });
  if (at != m_keys.end() && at->time == time) return -1;
  Keyframe key;
  key.time = time;
  key.value = value;
  const auto index = at - m_keys.begin();
  m_keys.insert(at, key);
  return static_cast<int>(index);
}

void AnimationCurve::RemoveKey(int index) {
  if (index < 0 || index >= length()) {
    throw ArgumentOutOfRangeException(
        "Key index " + std::to_string(index) + " is outside the curve's " + std::to_string(length()) + " keys.",
        "index");
  }
  m_keys.erase(m_keys.begin() + index);
}

float AnimationCurve::Evaluate(float time) const {
  if (m_keys.empty()) return 0;
  const float start = m_keys.front().time;
  const float end = m_keys.back().time;
  // Looping over keys from 0 to 2, time -0.5 becomes 1.5 and time 5 becomes 1.
  if (time < start) time = Wrapped(time, start, end, preWrapMode);
  if (time > end) time = Wrapped(time, start, end, postWrapMode);
  // NaN fails both comparisons above, and the search would then run to the end and give the last
  // key's value.
  if (std::isnan(time)) return m_keys.front().value;
  const auto next = std::upper_bound(m_keys.begin(), m_keys.end(), time,
                                     [](float t, const Keyframe& key) { return t < key.time; });
  if (next == m_keys.begin()) return m_keys.front().value;
  // Reached at exactly the last key's time, where no later key exists to blend with.
  if (next == m_keys.end()) return m_keys.back().value;
  return Hermite(*(next - 1), *next, time);
}

}  // namespace VornEngine
