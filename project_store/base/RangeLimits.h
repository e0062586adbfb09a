#pragma once
// The default, minimum and maximum of a range property of a shader.

namespace Arbelt::QvSL {

struct RangeLimits {
  RangeLimits() = default;
  RangeLimits(float def, float min, float max) : Def(def), Min(min), Max(max) {}

  float Def = 0;
  float Min = 0;
  float Max = 0;
};

}  // namespace Arbelt::QvSL
