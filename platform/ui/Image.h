#pragma once
// A sprite drawn in a rectangle: stretched, nine-sliced (borders stay at pixel size), tiled (drawn as sliced) or
// filled (cut linearly or as a radial fan). Without a sprite it draws a plain quad in its colour. Its preferred
// size is the sprite's size in canvas units.

#include "platform/engine/Ref.h"
#include "platform/graphics/Sprite.h"
#include "platform/ui/ILayoutElement.h"
#include "platform/ui/MaskableGraphic.h"

namespace VornEngine::UI {

class Image : public MaskableGraphic, public ILayoutElement {
 public:
  enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
  enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };
  // Fill origins, numbered within their fill method.
  enum class OriginHorizontal { Left = 0, Right = 1 };
  enum class OriginVertical { Bottom = 0, Top = 1 };
  enum class Origin90 { BottomLeft = 0, TopLeft = 1, TopRight = 2, BottomRight = 3 };
  enum class Origin180 { Bottom = 0, Left = 1, Top = 2, Right = 3 };
  enum class Origin360 { Bottom = 0, Right = 1, Top = 2, Left = 3 };

  Image() = default;

  // ---- Picture ----
  VornEngine::Sprite* Sprite() const { return m_sprite.Get(); }
  void SetSprite(VornEngine::Sprite* sprite);
  VornEngine::Sprite* OverrideSprite() const { return m_overrideSprite.Get(); }
  void SetOverrideSprite(VornEngine::Sprite* sprite);
  // The override sprite when set, else the sprite.
  VornEngine::Sprite* ActiveSprite() const;
  VornEngine::Texture* MainTexture() const override;

  // ---- Drawing ----
  Type GetType() const { return m_type; }
  void SetType(Type type);
  bool FillCenter() const { return m_fillCenter; }
  void SetFillCenter(bool value);
  bool PreserveAspect() const { return m_preserveAspect; }
  void SetPreserveAspect(bool value);
  // Scales the borders of sliced images; not finite or not above 0 is refused with ArgumentException.
  float PixelsPerUnitMultiplier() const { return m_pixelsPerUnitMultiplier; }
  void SetPixelsPerUnitMultiplier(float value);
  FillMethod GetFillMethod() const { return m_fillMethod; }
  void SetFillMethod(FillMethod method);
  int FillOrigin() const { return m_fillOrigin; }
  void SetFillOrigin(int origin);
  float FillAmount() const { return m_fillAmount; }
  void SetFillAmount(float amount);  // clamped to 0..1; not finite is ignored
  bool FillClockwise() const { return m_fillClockwise; }
  void SetFillClockwise(bool value);
  // Sprite pixels per canvas unit: the sprite's pixels per unit against the canvas's reference.
  float PixelsPerUnit() const;
  // Sizes the rectangle to the sprite's pixels in canvas units; nothing without a sprite.
  void SetNativeSize();

  // ---- Stored only ----
  float AlphaHitTestMinimumThreshold() const { return m_alphaHitTestMinimumThreshold; }
  void SetAlphaHitTestMinimumThreshold(float value) { m_alphaHitTestMinimumThreshold = value; }
  bool UseSpriteMesh() const { return m_useSpriteMesh; }
  void SetUseSpriteMesh(bool value) { m_useSpriteMesh = value; }

  // ---- Layout ----
  void CalculateLayoutInputHorizontal() override {}
  void CalculateLayoutInputVertical() override {}
  float MinWidth() const override { return 0; }
  float PreferredWidth() const override;
  float FlexibleWidth() const override { return -1; }
  float MinHeight() const override { return 0; }
  float PreferredHeight() const override;
  float FlexibleHeight() const override { return -1; }
  int LayoutPriority() const override { return 0; }

 protected:
  void OnPopulateMesh(VertexHelper& helper) override;

 private:
  void Changed();

  Ref<VornEngine::Sprite> m_sprite;
  Ref<VornEngine::Sprite> m_overrideSprite;
  Type m_type = Type::Simple;
  bool m_fillCenter = true;
  bool m_preserveAspect = false;
  float m_pixelsPerUnitMultiplier = 1;
  FillMethod m_fillMethod = FillMethod::Radial360;
  int m_fillOrigin = 0;
  float m_fillAmount = 1;
  bool m_fillClockwise = true;
  float m_alphaHitTestMinimumThreshold = 0;
  bool m_useSpriteMesh = false;
};

}  // namespace VornEngine::UI
