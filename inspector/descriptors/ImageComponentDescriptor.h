#pragma once
// The image's block, the most conditional one: the source picture (edited as a texture through one
// ImageProperyConverter per slot), colour, material and maskable flag; then, while every edited image shows the
// same texture, the image type and the rows of that type (for filled images also the fill method and the origins
// of the method).

#include "inspector/ComponentDescriptorBase.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/Texture2D.h"
#include "platform/ui/Image.h"

namespace Arbelt::DaRevadi {

class ImageComponentDescriptor : public ComponentDescriptorBase<VornEngine::UI::Image> {
 public:
  Reflection::Value CreateConverter(ComponentEditor* editor) override;
  std::vector<PropertyDescriptor> GetProperties(ComponentEditor* editor, const Reflection::Value& converter) override;

  // None for no sprite.
  static VornEngine::Texture2D* GetTexture(const VornEngine::Sprite* sprite);
};

}  // namespace Arbelt::DaRevadi
