#pragma once
// Pixel formats a render target can have. Kept beside SystemInfo, which answers which ones the device supports.

namespace VornEngine {

enum class RenderTextureFormat {
  Default = 0,  // the device's usual colour format (8 bits a channel here)
  ARGB32 = 1,
  ARGBHalf = 2,
  ARGBFloat = 3,
  Depth = 4,
};

}  // namespace VornEngine
