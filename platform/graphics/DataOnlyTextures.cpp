/*
 * Makes three texture kinds through the asset factory, then describes each one's size and format;
 * no pixels are set here. A cubemap is described as six square layers, so size 256 gives 256 x 256
 * x 6.
 */
#include "platform/graphics/Cubemap.h"
#include "platform/graphics/Texture2DArray.h"
#include "platform/graphics/Texture3D.h"

namespace VornEngine {

Texture3D* Texture3D::Create(int width, int height, int depth, TextureFormat format) {
  auto* texture = DataAsset::Create<Texture3D>();
  texture->Describe(width, height, depth, format);
  return texture;
}

Cubemap* Cubemap::Create(int size, TextureFormat format) {
  auto* texture = DataAsset::Create<Cubemap>();
  texture->Describe(size, size, 6, format);
  return texture;
}

Texture2DArray* Texture2DArray::Create(int width, int height, int layers, TextureFormat format) {
  auto* texture = DataAsset::Create<Texture2DArray>();
  texture->Describe(width, height, layers, format);
  return texture;
}

}  // namespace VornEngine
