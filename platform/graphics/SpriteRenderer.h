#pragma once
// Draws a sprite as a quad at its object: the sprite's pivot at the origin, tinted by the colour.

#include "platform/engine/Color.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector2.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/Renderer.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/SpriteDrawMode.h"
#include "platform/graphics/SpriteMaskInteraction.h"
#include "platform/graphics/SpriteSortPoint.h"
#include "platform/graphics/SpriteTileMode.h"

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

  // ---- Stored settings ----
  // Kept so that saved scenes carry them: the sprite is drawn as one quad, unflipped, and nothing masks or sorts it.
  SpriteDrawMode DrawMode() const { return m_stored.drawMode; }
  void SetDrawMode(SpriteDrawMode mode) { m_stored.drawMode = mode; }
  const Vector2& Size() const { return m_stored.size; }
  void SetSize(const Vector2& size) { m_stored.size = size; }
  float AdaptiveModeThreshold() const { return m_stored.adaptiveModeThreshold; }
  void SetAdaptiveModeThreshold(float threshold) { m_stored.adaptiveModeThreshold = threshold; }
  SpriteTileMode TileMode() const { return m_stored.tileMode; }
  void SetTileMode(SpriteTileMode mode) { m_stored.tileMode = mode; }
  SpriteMaskInteraction MaskInteraction() const { return m_stored.maskInteraction; }
  void SetMaskInteraction(SpriteMaskInteraction interaction) { m_stored.maskInteraction = interaction; }
  bool FlipX() const { return m_stored.flipX; }
  void SetFlipX(bool flip) { m_stored.flipX = flip; }
  bool FlipY() const { return m_stored.flipY; }
  void SetFlipY(bool flip) { m_stored.flipY = flip; }
  VornEngine::SpriteSortPoint SpriteSortPoint() const { return m_stored.sortPoint; }
  void SetSpriteSortPoint(VornEngine::SpriteSortPoint point) { m_stored.sortPoint = point; }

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
  struct StoredSettings {
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    Vector2 size{1, 1};
    float adaptiveModeThreshold = 0.5f;
    SpriteTileMode tileMode = SpriteTileMode::Continuous;
    SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;
    bool flipX = false;
    bool flipY = false;
    VornEngine::SpriteSortPoint sortPoint = VornEngine::SpriteSortPoint::Center;
  } m_stored;
  // Built lazily for the sprite it names, so that a const draw can make it.
  mutable Ref<Mesh> m_quad;
  mutable Ref<VornEngine::Sprite> m_quadSprite;
};

}  // namespace VornEngine
