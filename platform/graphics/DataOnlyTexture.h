#pragma once
// A texture kept as its description only (size, layer count and format, no texels): nothing here samples volumes,
// cubes or layered textures, so a material slot holding one draws as the property's declared default.

#include "platform/graphics/Texture.h"
#include "platform/graphics/TextureFormat.h"

namespace VornEngine {

class DataOnlyTexture : public Texture {
 public:
  // Slices of a volume, faces of a cube (6) or layers of an array; 0 for a description never set.
  int Depth() const { return m_depth; }
  TextureFormat Format() const { return m_format; }

 protected:
  DataOnlyTexture() = default;
  // Throws ArgumentException naming the parameter for a side or depth outside 1..SystemInfo::MaxTextureSize().
  void Describe(int width, int height, int depth, TextureFormat format);

 private:
  int m_depth = 0;
  TextureFormat m_format = TextureFormat::RGBA32;
};

}  // namespace VornEngine
