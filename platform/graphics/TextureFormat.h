#pragma once
// How a Texture2D keeps its texels. The 8-bit formats keep bytes (the Color32 rule applies on the way in); RGBAFloat
// keeps floats. DXT5 is the compressed kind: such a texture has no CPU copy and is never readable.

namespace VornEngine {

enum class TextureFormat {
  Alpha8 = 1,     // alpha only; reads back as (0, 0, 0, a)
  RGB24 = 3,      // no alpha; reads back with alpha 1
  RGBA32 = 4,
  ARGB32 = 5,     // as RGBA32 here: the channel order is the device's business
  DXT5 = 12,      // compressed, not readable
  RGBAFloat = 20,
};

}  // namespace VornEngine
