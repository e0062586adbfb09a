#pragma once
// A volume texture: its description only (DataOnlyTexture). Saved files keep its name.

#include "platform/graphics/DataOnlyTexture.h"

namespace VornEngine {

class Texture3D : public DataOnlyTexture {
 public:
  // Sides and depth between 1 and SystemInfo::MaxTextureSize(), else ArgumentException.
  static Texture3D* Create(int width, int height, int depth, TextureFormat format = TextureFormat::RGBA32);
  // Public only for the engine's type factory; code makes volume textures with Create.
  Texture3D() = default;

  TextureDimension Dimension() const override { return TextureDimension::Tex3D; }
};

}  // namespace VornEngine
