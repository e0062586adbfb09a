#pragma once
// One key of an animation curve: its time, value, tangents and their weights. Plain data; the curve evaluates it
// (its weights are kept but not applied).

#include "platform/engine/WeightedMode.h"

namespace VornEngine {

struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;
  float outTangent = 0;
  float inWeight = 0;
  float outWeight = 0;
  WeightedMode weightedMode = WeightedMode::None;

  constexpr bool operator==(const Keyframe&) const = default;
};

}  // namespace VornEngine
