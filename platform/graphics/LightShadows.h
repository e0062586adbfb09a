#pragma once
// The kind of shadows a directional light casts: one map sample, or 3 x 3 filtered samples.

namespace VornEngine {

enum class LightShadows {
  None = 0,
  Hard = 1,
  Soft = 2,
};

}  // namespace VornEngine
