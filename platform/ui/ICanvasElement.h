#pragma once
// A component rebuilt by the canvas update: queued for the layout steps or the graphic steps, called once per
// step while queued, then told that its kind of rebuild is complete.

#include "platform/ui/CanvasUpdate.h"

namespace VornEngine::UI {

class ICanvasElement {
 public:
  virtual ~ICanvasElement() = default;
  virtual void Rebuild(CanvasUpdate executing) = 0;
  virtual void LayoutComplete() = 0;
  virtual void GraphicUpdateComplete() = 0;
};

}  // namespace VornEngine::UI
