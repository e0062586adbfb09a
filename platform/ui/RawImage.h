#pragma once
// A texture drawn in a rectangle, the part of it given by uvRect (the whole texture by default). Without a
// texture it draws plain white in its colour.

#include "platform/engine/Rect.h"
#include "platform/engine/Ref.h"
#include "platform/ui/MaskableGraphic.h"

namespace VornEngine::UI {

class RawImage : public MaskableGraphic {
 public:
  RawImage() = default;

  VornEngine::Texture* Texture() const { return m_texture.Get(); }
  void SetTexture(VornEngine::Texture* texture);
  const VornEngine::Rect& UvRect() const { return m_uvRect; }
  void SetUvRect(const VornEngine::Rect& rect);
  // Sizes the rectangle to the texture's pixels; nothing without a texture.
  void SetNativeSize();

  VornEngine::Texture* MainTexture() const override { return m_texture.Get(); }

 protected:
  void OnPopulateMesh(VertexHelper& helper) override;

 private:
  Ref<VornEngine::Texture> m_texture;
  VornEngine::Rect m_uvRect{0, 0, 1, 1};
};

}  // namespace VornEngine::UI
