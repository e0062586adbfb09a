#pragma once
// A volume texture, kept as a named asset with no texels or size of its own: nothing samples volumes here. Saved files
// keep its name.

#include "platform/graphics/Texture.h"

namespace VornEngine {

class Texture3D : public Texture {
 public:
  // Public only for the engine's type factory; code makes volume textures with DataAsset::Create<Texture3D>().
  Texture3D() = default;
};

}  // namespace VornEngine
