#pragma once
// Keeps a canvas's content out of the notch and rounded corners: the safe-area child is anchored to the screen's
// safe area, and follows it when it changes. A change of the screen's width or height is announced to every
// listener (the device layout lays the screen out again).

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Rect.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector2.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace Tavrin {

class CanvasHelper : public VornEngine::ScriptBehaviour {
 public:
  // ---- Class-wide ----
  static inline VornEngine::Event<> OnResolutionOrOrientationChanged;
  static VornEngine::Rect GetSafeArea();

  // ---- Scene settings (the canvas and rectangle default to this object's) ----
  VornEngine::Ref<VornEngine::UI::Canvas> canvas;
  VornEngine::Ref<VornEngine::UI::RectTransform> rectTransform;
  VornEngine::Ref<VornEngine::UI::RectTransform> safeAreaTransform;

  // ---- State ----
  VornEngine::Vector2 lastResolution;
  VornEngine::Rect lastSafeArea;

  // Anchors the safe-area child to the safe area in the canvas's pixels. Skipped while the canvas has no pixels
  // (a minimised window), which would give anchors that are not numbers.
  void ApplySafeArea();

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  static VornEngine::Vector2 Resolution();
};

}  // namespace Tavrin
