/*
 * Polls the screen each frame and compares it with the last values seen, re-anchoring the
 * safe-area child or raising the class-wide event when they differ.
 */
#include "app/editing_screen/CanvasHelper.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/Screen.h"

namespace Tavrin {

VornEngine::Rect CanvasHelper::GetSafeArea() { return VornEngine::Screen::SafeArea(); }

VornEngine::Vector2 CanvasHelper::Resolution() {
  return {static_cast<float>(VornEngine::Screen::Width()), static_cast<float>(VornEngine::Screen::Height())};
}

void CanvasHelper::OnCreate() {
  if (!canvas) canvas = SceneObject()->GetComponent<VornEngine::UI::Canvas>();
  if (!rectTransform) rectTransform = SceneObject()->GetComponent<VornEngine::UI::RectTransform>();
  // Filled in before the first update, so that start-up itself is not announced as a change.
  lastResolution = Resolution();
  lastSafeArea = GetSafeArea();
  ApplySafeArea();
}

void CanvasHelper::ApplySafeArea() {
  VornEngine::UI::RectTransform* target = safeAreaTransform.Get();
  VornEngine::UI::Canvas* root = canvas.Get();
  if (!target || !root) return;
  const VornEngine::Rect pixels = root->PixelRect();
  if (pixels.width <= 0 || pixels.height <= 0) return;
  const VornEngine::Rect safe = GetSafeArea();
  // Anchors are fractions of the canvas: on 1000 by 2000 pixels, a safe area from y 100 to y 1900
  // gives 0.05 and 0.95.
  target->SetAnchorMin({safe.XMin() / pixels.width, safe.YMin() / pixels.height});
  target->SetAnchorMax({safe.XMax() / pixels.width, safe.YMax() / pixels.height});
}

// A turn of the device changes the width and height, so it is announced through the resolution.
void CanvasHelper::OnUpdate() {
  // Handled before the resolution, so listeners to the event find the anchors already moved.
  if (const VornEngine::Rect safe = GetSafeArea(); safe != lastSafeArea) {
    lastSafeArea = safe;
    ApplySafeArea();
  }
  if (const VornEngine::Vector2 resolution = Resolution(); resolution != lastResolution) {
    lastResolution = resolution;
    OnResolutionOrOrientationChanged.Raise();
  }
}

}  // namespace Tavrin
