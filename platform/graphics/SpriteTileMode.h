#pragma once
// How a tiled sprite fills its size. Stored only.

namespace VornEngine {

enum class SpriteTileMode {
  Continuous = 0,
  Adaptive = 1,
};

}  // namespace VornEngine
