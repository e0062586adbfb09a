#pragma once
// Which extra textures a camera makes while it renders; flags that combine.

namespace VornEngine {

enum class DepthTextureMode {
  None = 0,
  Depth = 1,
  DepthNormals = 2,
  MotionVectors = 4,
};

constexpr DepthTextureMode operator|(DepthTextureMode a, DepthTextureMode b) {
  return static_cast<DepthTextureMode>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr DepthTextureMode operator&(DepthTextureMode a, DepthTextureMode b) {
  return static_cast<DepthTextureMode>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr bool HasFlag(DepthTextureMode mode, DepthTextureMode flag) { return (mode & flag) == flag; }

}  // namespace VornEngine
