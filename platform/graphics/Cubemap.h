#pragma once
// A cube texture of six square faces: its description only (DataOnlyTexture).

#include "platform/graphics/DataOnlyTexture.h"

namespace VornEngine {

class Cubemap : public DataOnlyTexture {
 public:
  // A face side between 1 and SystemInfo::MaxTextureSize(), else ArgumentException.
  static Cubemap* Create(int size, TextureFormat format = TextureFormat::RGBA32);
  // Public only for the engine's type factory; code makes cube textures with Create.
  Cubemap() = default;

  TextureDimension Dimension() const override { return TextureDimension::Cube; }
};

}  // namespace VornEngine
