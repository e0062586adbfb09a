#pragma once
// The once-a-frame canvas update, run by the engine's canvas hook right before rendering: canvas scalers, then
// root canvases take the screen's size, then queued layouts (layout roots and layout elements, shallowest first),
// then the clipping step, then queued graphics. Canvas::ForceUpdateCanvases runs the same update at once.
//
// Queued elements are kept by weak reference, once each; destroyed ones drop out. The state belongs to the running
// engine and starts empty with a new one.

#include "platform/engine/Event.h"
#include "platform/ui/ICanvasElement.h"

namespace VornEngine {
class Component;
}

namespace VornEngine::UI {

class Canvas;
class CanvasScaler;
class RectTransform;

class CanvasUpdateRegistry {
 public:
  // ---- Queues ----
  // The element must be a component (ArgumentException otherwise). Queuing the element whose rebuild is running
  // is ignored; others queued during the layout steps run in a further pass of the same update.
  static void RegisterCanvasElementForLayoutRebuild(ICanvasElement& element);
  static bool TryRegisterCanvasElementForLayoutRebuild(ICanvasElement& element);
  // Refused with a logged error while graphics are being rebuilt.
  static void RegisterCanvasElementForGraphicRebuild(ICanvasElement& element);
  static bool TryRegisterCanvasElementForGraphicRebuild(ICanvasElement& element);
  static void UnRegisterCanvasElementForRebuild(ICanvasElement& element);
  // A layout root for LayoutRebuilder; false while that root's own rebuild is running.
  static bool RegisterLayoutRoot(RectTransform& root);

  // ---- State ----
  static bool IsRebuildingLayout();
  static bool IsRebuildingGraphics();

  // ---- Update ----
  static void PerformUpdate();
  // Raised between the layout and the graphic steps: clippers work out what is visible there.
  static Event<>& ClippingStep();

  // ---- Canvases (called by Canvas and CanvasScaler) ----
  static void AddCanvas(Canvas& canvas);
  static void RemoveCanvas(Canvas& canvas);
  static void AddScaler(CanvasScaler& scaler);
  static void RemoveScaler(CanvasScaler& scaler);
};

}  // namespace VornEngine::UI
