/*
 * Checks and creates sprites, and converts their pixel measures into a local box in world units.
 * Create tests all it refuses before it makes the object, so a throw from those tests leaves no
 * half-made sprite behind.
 */
#include "platform/graphics/Sprite.h"

#include <cmath>
#include <string>

#include "platform/engine/Exceptions.h"

namespace VornEngine {

Sprite* Sprite::Create(Texture2D* texture, VornEngine::Rect rect, Vector2 pivot, float pixelsPerUnit,
                       Vector4 border) {
  if (!texture) throw ArgumentNullException("A sprite needs a texture.", "texture");
  // Written so that NaN fails every test.
  bool inside = rect.x >= 0 && rect.y >= 0 && rect.width > 0 && rect.height > 0 &&
                rect.XMax() <= static_cast<float>(texture->Width()) &&
                rect.YMax() <= static_cast<float>(texture->Height());
  // Touching the far edge is allowed: in a texture 64 wide, x = 0 with width 64 passes, while x =
  // 1 with width 64 reaches 65 and is refused.
  if (!inside) {
    throw ArgumentException("The sprite rectangle (" + std::to_string(rect.x) + ", " + std::to_string(rect.y) + ", " +
                                std::to_string(rect.width) + " x " + std::to_string(rect.height) +
                                ") is not inside the " + std::to_string(texture->Width()) + " x " +
                                std::to_string(texture->Height()) + " texture '" + texture->Name() + "'.",
                            "rect");
  }
  // The negated comparison also catches NaN; infinity needs its own test and would shrink the
  // sprite to nothing.
  if (!(pixelsPerUnit > 0) || !std::isfinite(pixelsPerUnit)) {
    throw ArgumentException("A sprite needs a positive, finite number of pixels per unit.", "pixelsPerUnit");
  }
  auto* sprite = DataAsset::Create<Sprite>();
  sprite->m_texture = texture;
  sprite->m_rect = rect;
  // Stored in pixels from here on: (0.5, 0) over a 64 x 32 rectangle becomes (32, 0). The pivot is
  // not limited to the rectangle.
  sprite->m_pivot = {pivot.x * rect.width, pivot.y * rect.height};
  sprite->m_border = border;
  sprite->m_pixelsPerUnit = pixelsPerUnit;
  return sprite;
}

VornEngine::Bounds Sprite::Bounds() const {
  Vector3 size{m_rect.width / m_pixelsPerUnit, m_rect.height / m_pixelsPerUnit, 0};
  // The offset from the pivot to the middle of the rectangle: 200 x 100 pixels at 100 per unit
  // with the pivot at (0, 0) gives size (2, 1) and centre (1, 0.5).
  Vector3 center{(m_rect.width / 2 - m_pivot.x) / m_pixelsPerUnit, (m_rect.height / 2 - m_pivot.y) / m_pixelsPerUnit,
                 0};
  return {center, size};
}

}  // namespace VornEngine
