#pragma once

#include "platform/engine/Vector3.h"

namespace VornEngine {

// The muscle limits of one humanoid bone mapping. Plain data: nothing animates a humanoid here.
struct HumanLimit {
  bool useDefaultValues = false;
  Vector3 min;
  Vector3 max;
  Vector3 center;
  float axisLength = 0;

  constexpr bool operator==(const HumanLimit&) const = default;
};

}  // namespace VornEngine
