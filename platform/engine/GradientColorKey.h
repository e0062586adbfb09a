#pragma once

#include "platform/engine/Color.h"

namespace VornEngine {

// A colour of a gradient at a time from 0 to 1.
struct GradientColorKey {
  Color color;
  float time = 0;

  constexpr bool operator==(const GradientColorKey&) const = default;
};

}  // namespace VornEngine
