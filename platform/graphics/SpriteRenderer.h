#pragma once
// Draws a sprite as a quad at its object: the sprite's pivot at the origin, tinted by the colour.

#include "platform/engine/Color.h"
#include "platform/engine/Ref.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/Renderer.h"
#include "platform/graphics/Sprite.h"

namespace VornEngine {

class SpriteRenderer : public Renderer {
 public:
  SpriteRenderer() = default;
  // Copies sprite and colour (as Instantiate does); the quad is made again for the copy.
  SpriteRenderer& operator=(const SpriteRenderer& other);

  // ---- Picture ----
  VornEngine::Sprite* Sprite() const { return m_sprite.Get(); }
  void SetSprite(VornEngine::Sprite* sprite);
  // White unless set; carried by the quad's vertex colours.
  VornEngine::Color Color() const { return m_color; }
  void SetColor(const VornEngine::Color& color);

  // ---- For the render loop ----
  // The sprite's box placed by the transform; a zero box at the object's position without a sprite.
  VornEngine::Bounds Bounds() const override;
  // The quad of the current sprite, made once per sprite change; null without a sprite.
  Mesh* DrawnMesh() const override;

 protected:
  // The quad belongs to this renderer and goes with it.
  void OnDestroy() override;

 private:
  void BuildQuad() const;

  Ref<VornEngine::Sprite> m_sprite;
  VornEngine::Color m_color = VornEngine::Color::white;
  // Built lazily for the sprite it names, so that a const draw can make it.
  mutable Ref<Mesh> m_quad;
  mutable Ref<VornEngine::Sprite> m_quadSprite;
};

}  // namespace VornEngine
