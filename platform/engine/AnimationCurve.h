#pragma once
// A curve of keyframes and how it wraps at both ends. Its keys are read as a copy and set whole (or one at a time by
// AddKey and RemoveKey), so a caller never holds a key inside the curve. Evaluate interpolates between neighbouring
// keys with their tangents (cubic Hermite; key weights are kept but not applied) and, outside the keys, follows the
// wrap mode of that end.

#include <utility>
#include <vector>

#include "platform/engine/Keyframe.h"
#include "platform/engine/WrapMode.h"

namespace VornEngine {

class AnimationCurve {
 public:
  std::vector<Keyframe> keys() const { return m_keys; }
  void SetKeys(std::vector<Keyframe> keys) { m_keys = std::move(keys); }
  int length() const { return static_cast<int>(m_keys.size()); }

  // Inserts a key with flat tangents in time order and returns its index; -1 (and nothing added) when a key of that
  // time exists.
  int AddKey(float time, float value);
  // An index outside the keys throws ArgumentOutOfRangeException.
  void RemoveKey(int index);

  // 0 without keys, the key's value with one. Before the first key preWrapMode applies, after the last postWrapMode:
  // Loop repeats the keyed span, PingPong mirrors it, every other mode holds the end value.
  float Evaluate(float time) const;

  WrapMode preWrapMode = WrapMode::Default;
  WrapMode postWrapMode = WrapMode::Default;

  bool operator==(const AnimationCurve&) const = default;

 private:
  std::vector<Keyframe> m_keys;
};

}  // namespace VornEngine
