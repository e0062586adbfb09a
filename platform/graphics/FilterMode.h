#pragma once
// How a texture is sampled between texels and between mip levels.

namespace VornEngine {

enum class FilterMode {
  Point = 0,
  Bilinear = 1,
  Trilinear = 2,
};

}  // namespace VornEngine
