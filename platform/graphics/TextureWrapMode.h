#pragma once
// What a texture reads outside [0, 1): the same picture again, its edge texels, or the picture mirrored.

namespace VornEngine {

enum class TextureWrapMode {
  Repeat = 0,
  Clamp = 1,
  Mirror = 2,
};

}  // namespace VornEngine
