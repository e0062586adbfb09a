/*
 * Lets a sprite be edited as a texture: reading unwraps the image's sprite, writing wraps the
 * texture in a newly created one.
 */
#include "inspector/descriptors/ImageProperyConverter.h"

#include "inspector/descriptors/ImageComponentDescriptor.h"
#include "platform/graphics/Sprite.h"

namespace Arbelt::DaRevadi {

VornEngine::Texture2D* ImageProperyConverter::SourceImage() const {
  const VornEngine::UI::Image* image = Image();
  return image ? ImageComponentDescriptor::GetTexture(image->Sprite()) : nullptr;
}

void ImageProperyConverter::SetSourceImage(VornEngine::Texture2D* texture) {
  VornEngine::UI::Image* image = Image();
  if (!image) return;
  if (!texture) {
    image->SetSprite(nullptr);
    return;
  }
  // A 256 by 128 texture gives the rectangle (0, 0, 256, 128), so any earlier cropping is not
  // carried over.
  const VornEngine::Rect whole(0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height()));
  image->SetSprite(VornEngine::Sprite::Create(texture, whole, VornEngine::Vector2(0.5f, 0.5f)));
}

}  // namespace Arbelt::DaRevadi
