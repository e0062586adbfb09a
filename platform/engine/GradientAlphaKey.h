#pragma once

namespace VornEngine {

// An opacity of a gradient at a time from 0 to 1.
struct GradientAlphaKey {
  float alpha = 0;
  float time = 0;

  constexpr bool operator==(const GradientAlphaKey&) const = default;
};

}  // namespace VornEngine
