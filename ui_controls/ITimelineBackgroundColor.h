#pragma once
// Implemented by the animation timeline (a higher folder), so the theme can colour its background.

#include "platform/engine/Color.h"

namespace Arbelt::UIControls {

class ITimelineBackgroundColor {
 public:
  virtual ~ITimelineBackgroundColor() = default;
  virtual void SetBackgroundColor(const VornEngine::Color& color) = 0;
};

}  // namespace Arbelt::UIControls
