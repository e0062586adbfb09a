#pragma once
// A rectangle of a texture drawn as a picture in the world: its pivot (in pixels from the rectangle's bottom left)
// sits at the object's origin, and pixelsPerUnit pixels make one world unit. The sprite only refers to its texture:
// destroying one leaves the other alone.

#include "platform/engine/Bounds.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/Rect.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector4.h"
#include "platform/graphics/Texture2D.h"

namespace VornEngine {

class Sprite : public DataAsset {
 public:
  // ---- Construction ----
  // rect is in texture pixels and must lie inside the texture with a positive size; pivot is normalised over the
  // rect ((0.5, 0.5) is its centre); border is (left, bottom, right, top) in pixels, for sliced drawing.
  // A null texture throws ArgumentNullException; a rect outside it, or pixelsPerUnit not above 0, ArgumentException.
  static Sprite* Create(Texture2D* texture, VornEngine::Rect rect, Vector2 pivot, float pixelsPerUnit = 100,
                        Vector4 border = {});
  // An empty sprite, as Instantiate makes before copying into it; code makes sprites with Create.
  Sprite() = default;

  // ---- Picture ----
  // Null once the texture is destroyed.
  Texture2D* Texture() const { return m_texture.Get(); }
  VornEngine::Rect Rect() const { return m_rect; }
  // Where the sprite's pixels are in its texture: the rect, as nothing is packed.
  VornEngine::Rect TextureRect() const { return m_rect; }
  Vector2 Pivot() const { return m_pivot; }
  Vector4 Border() const { return m_border; }
  float PixelsPerUnit() const { return m_pixelsPerUnit; }

  // ---- Geometry ----
  // The local box of the drawn quad: the rect in world units with the pivot at the origin; flat in z.
  VornEngine::Bounds Bounds() const;

 private:
  Ref<Texture2D> m_texture;
  VornEngine::Rect m_rect;
  Vector2 m_pivot;
  Vector4 m_border;
  float m_pixelsPerUnit = 100;
};

}  // namespace VornEngine
