#pragma once
// What the image's Source Image row edits: the picture as a texture. Writing a texture gives the image a new
// sprite over the whole texture, pivoted at its centre; writing none clears the sprite.

#include "platform/engine/Ref.h"
#include "platform/graphics/Texture2D.h"
#include "platform/ui/Image.h"

namespace Arbelt::DaRevadi {

class ImageProperyConverter {
 public:
  VornEngine::UI::Image* Image() const { return m_image.Get(); }
  void SetImage(VornEngine::UI::Image* image) { m_image = image; }

  // None without an image or a sprite; writing without an image does nothing.
  VornEngine::Texture2D* SourceImage() const;
  void SetSourceImage(VornEngine::Texture2D* texture);

 private:
  VornEngine::Ref<VornEngine::UI::Image> m_image;
};

}  // namespace Arbelt::DaRevadi
