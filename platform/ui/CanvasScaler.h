#pragma once
// Sets its root canvas's scale factor once a frame, before layout: a constant factor, one following the screen's
// size against a reference resolution, or one keeping physical sizes from the screen's dpi. On a world canvas it
// sets the dynamic pixels per unit instead.

#include "platform/engine/Vector2.h"
#include "platform/ui/UIBehaviour.h"

namespace VornEngine::UI {

class Canvas;

class CanvasScaler : public UIBehaviour {
 public:
  enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1, ConstantPhysicalSize = 2 };
  enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };
  enum class Unit { Centimeters = 0, Millimeters = 1, Inches = 2, Points = 3, Picas = 4 };

  CanvasScaler() = default;

  // ---- Settings ----
  ScaleMode UiScaleMode() const { return m_uiScaleMode; }
  void SetUiScaleMode(ScaleMode mode) { m_uiScaleMode = mode; }
  float ReferencePixelsPerUnit() const { return m_referencePixelsPerUnit; }
  void SetReferencePixelsPerUnit(float value) { m_referencePixelsPerUnit = value; }
  // The factor of the constant-pixel-size mode; finite and positive, else ArgumentException.
  float ScaleFactor() const { return m_scaleFactor; }
  void SetScaleFactor(float factor);
  const Vector2& ReferenceResolution() const { return m_referenceResolution; }
  void SetReferenceResolution(const Vector2& resolution) { m_referenceResolution = resolution; }
  ScreenMatchMode GetScreenMatchMode() const { return m_screenMatchMode; }
  void SetScreenMatchMode(ScreenMatchMode mode) { m_screenMatchMode = mode; }
  float MatchWidthOrHeight() const { return m_matchWidthOrHeight; }
  void SetMatchWidthOrHeight(float match) { m_matchWidthOrHeight = match; }
  Unit PhysicalUnit() const { return m_physicalUnit; }
  void SetPhysicalUnit(Unit unit) { m_physicalUnit = unit; }
  float FallbackScreenDPI() const { return m_fallbackScreenDPI; }
  void SetFallbackScreenDPI(float dpi) { m_fallbackScreenDPI = dpi; }
  float DefaultSpriteDPI() const { return m_defaultSpriteDPI; }
  void SetDefaultSpriteDPI(float dpi) { m_defaultSpriteDPI = dpi; }
  float DynamicPixelsPerUnit() const { return m_dynamicPixelsPerUnit; }
  void SetDynamicPixelsPerUnit(float value) { m_dynamicPixelsPerUnit = value; }

  // ---- Update ----
  // Applies the mode to the canvas now; the canvas update calls it once a frame. Nothing on a nested canvas.
  virtual void UpdateScale();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  // Degenerate inputs (zero reference, zero dpi) fall back to a factor of 1 rather than reaching the canvas.
  void Apply(Canvas& canvas, float scaleFactor, float referencePixelsPerUnit);
  // Against the canvas's pixel area: the screen, or the viewport of the camera it stands in front of.
  float ScreenSizeFactor(const Canvas& canvas) const;
  float PhysicalSizeFactor(float& referencePixelsPerUnit) const;

  ScaleMode m_uiScaleMode = ScaleMode::ConstantPixelSize;
  float m_referencePixelsPerUnit = 100.0f;
  float m_scaleFactor = 1.0f;
  Vector2 m_referenceResolution{800.0f, 600.0f};
  ScreenMatchMode m_screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  float m_matchWidthOrHeight = 0.0f;
  Unit m_physicalUnit = Unit::Points;
  float m_fallbackScreenDPI = 96.0f;
  float m_defaultSpriteDPI = 96.0f;
  float m_dynamicPixelsPerUnit = 1.0f;
};

}  // namespace VornEngine::UI
