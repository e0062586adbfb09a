#pragma once
// The kind of a light. The numbers are stored with scenes.

namespace VornEngine {

enum class LightType {
  Spot = 0,
  Directional = 1,
  Point = 2,
  Area = 3,
};

}  // namespace VornEngine
