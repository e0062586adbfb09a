#pragma once
// A curve of keyframes and how it wraps at both ends. Its keys are read as a copy and set whole, so a caller never
// holds a key inside the curve. Plain data; adding keys and evaluating the curve are left to its users.

#include <utility>
#include <vector>

#include "platform/engine/Keyframe.h"
#include "platform/engine/WrapMode.h"

namespace VornEngine {

class AnimationCurve {
 public:
  std::vector<Keyframe> keys() const { return m_keys; }
  void SetKeys(std::vector<Keyframe> keys) { m_keys = std::move(keys); }

  WrapMode preWrapMode = WrapMode::Default;
  WrapMode postWrapMode = WrapMode::Default;

  bool operator==(const AnimationCurve&) const = default;

 private:
  std::vector<Keyframe> m_keys;
};

}  // namespace VornEngine
