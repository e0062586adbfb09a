/*
 * Computes one scale factor per UI scale mode and hands it to the root canvas on the same object.
 * UpdateScale picks the mode, a helper derives the factor, and Apply is the single place that
 * writes to the canvas, so bad numbers are caught there. OnEnable registers with the canvas
 * update, which then repeats UpdateScale; OnDisable unregisters and puts the canvas back to
 * neutral values.
 */
#include "platform/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Exceptions.h"
#include "platform/engine/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasUpdateRegistry.h"

namespace VornEngine::UI {
namespace {
bool Usable(float value) { return std::isfinite(value) && value > 0.0f; }
}  // namespace

void CanvasScaler::SetScaleFactor(float factor) {
  // Thrown before the assignment, so a rejected value leaves the old factor in place. An accepted
  // one reaches the canvas at the next UpdateScale.
  if (!Usable(factor)) throw ArgumentException("A scale factor must be finite and positive.", "scaleFactor");
  m_scaleFactor = factor;
}

// ---- Update ----

void CanvasScaler::UpdateScale() {
  Canvas* canvas = GetComponent<Canvas>();
  if (!canvas || !canvas->IsRootCanvas()) return;
  // World space wins over the scale mode: the switch below is not reached for such a canvas.
  if (canvas->GetRenderMode() == RenderMode::WorldSpace) {
    Apply(*canvas, m_dynamicPixelsPerUnit, m_referencePixelsPerUnit);
    return;
  }
  switch (m_uiScaleMode) {
    case ScaleMode::ConstantPixelSize:
      Apply(*canvas, m_scaleFactor, m_referencePixelsPerUnit);
      break;
    case ScaleMode::ScaleWithScreenSize:
      Apply(*canvas, ScreenSizeFactor(*canvas), m_referencePixelsPerUnit);
      break;
    case ScaleMode::ConstantPhysicalSize: {
      // Goes in as the plain setting and may come back converted for the chosen unit, since
      // PhysicalSizeFactor takes it by reference.
      float pixelsPerUnit = m_referencePixelsPerUnit;
      float factor = PhysicalSizeFactor(pixelsPerUnit);
      Apply(*canvas, factor, pixelsPerUnit);
      break;
    }
  }
}

float CanvasScaler::ScreenSizeFactor(const Canvas& canvas) const {
  const VornEngine::Rect pixels = canvas.PixelRect();
  float width = pixels.width;
  float height = pixels.height;
  // A zero reference side leaves that side's ratio at 1 instead of dividing by zero.
  float logWidth = m_referenceResolution.x > 0.0f ? std::log2(width / m_referenceResolution.x) : 0.0f;
  // Ratios are blended as logarithms so that double and half cancel out. A canvas of 1600x600
  // against 800x600 gives logs 1 and 0: a match of 0.5 yields 2^0.5, about 1.41, Expand yields 1
  // and Shrink yields 2.
  float logHeight = m_referenceResolution.y > 0.0f ? std::log2(height / m_referenceResolution.y) : 0.0f;
  switch (m_screenMatchMode) {
    case ScreenMatchMode::MatchWidthOrHeight: {
      float match = std::clamp(m_matchWidthOrHeight, 0.0f, 1.0f);
      return std::exp2((1.0f - match) * logWidth + match * logHeight);
    }
    case ScreenMatchMode::Expand:
      return std::exp2(std::min(logWidth, logHeight));
    case ScreenMatchMode::Shrink:
      return std::exp2(std::max(logWidth, logHeight));
  }
  return 1.0f;
}

float CanvasScaler::PhysicalSizeFactor(float& referencePixelsPerUnit) const {
  float dpi = Screen::Dpi();
  if (!Usable(dpi)) dpi = m_fallbackScreenDPI;
  float targetDpi = 1.0f;
  switch (m_physicalUnit) {
    case Unit::Centimeters: targetDpi = 2.54f; break;
    case Unit::Millimeters: targetDpi = 25.4f; break;
    case Unit::Inches: targetDpi = 1.0f; break;
    case Unit::Points: targetDpi = 72.0f; break;
    case Unit::Picas: targetDpi = 6.0f; break;
  }
  // With points, a reference of 100 and a sprite dpi of 96 this becomes 100 * 72 / 96 = 75, while
  // a 96 dpi screen gives a factor of 96 / 72, about 1.33. An unusable sprite dpi leaves the
  // caller's value alone.
  if (Usable(m_defaultSpriteDPI)) referencePixelsPerUnit = m_referencePixelsPerUnit * targetDpi / m_defaultSpriteDPI;
  return dpi / targetDpi;
}

void CanvasScaler::Apply(Canvas& canvas, float scaleFactor, float referencePixelsPerUnit) {
  // Also catches the infinity or NaN that the logarithm of a canvas side of zero can lead to.
  canvas.SetScaleFactor(Usable(scaleFactor) ? scaleFactor : 1.0f);
  canvas.SetReferencePixelsPerUnit(referencePixelsPerUnit);
}

// ---- Hooks ----

void CanvasScaler::OnEnable() {
  CanvasUpdateRegistry::AddScaler(*this);
  UpdateScale();
}

void CanvasScaler::OnDisable() {
  CanvasUpdateRegistry::RemoveScaler(*this);
  if (Canvas* canvas = GetComponent<Canvas>(); canvas && canvas->IsRootCanvas()) Apply(*canvas, 1.0f, 100.0f);
}

}  // namespace VornEngine::UI
