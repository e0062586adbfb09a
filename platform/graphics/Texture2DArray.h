#pragma once
// An array of equally sized 2D layers: its description only (DataOnlyTexture).

#include "platform/graphics/DataOnlyTexture.h"

namespace VornEngine {

class Texture2DArray : public DataOnlyTexture {
 public:
  // Sides and layer count between 1 and SystemInfo::MaxTextureSize(), else ArgumentException.
  static Texture2DArray* Create(int width, int height, int layers, TextureFormat format = TextureFormat::RGBA32);
  // Public only for the engine's type factory; code makes layered textures with Create.
  Texture2DArray() = default;

  TextureDimension Dimension() const override { return TextureDimension::Tex2DArray; }
};

}  // namespace VornEngine
