#pragma once
// A UI part's rectangle on the canvas, for tests of where a layout put it.

#include <array>

#include "platform/engine/Component.h"
#include "platform/engine/Vector3.h"
#include "platform/ui/RectTransform.h"

namespace Tavrin::Testing {

struct UiBox {
  float left = 0, bottom = 0, right = 0, top = 0;
  float Width() const { return right - left; }
  float Height() const { return top - bottom; }
};

// The part's world corners; the part must carry a RectTransform.
inline UiBox UiBoxOf(const VornEngine::Component& part) {
  std::array<VornEngine::Vector3, 4> corners;
  static_cast<const VornEngine::UI::RectTransform*>(part.Transform())->GetWorldCorners(corners);
  return {corners[0].x, corners[0].y, corners[2].x, corners[2].y};
}

}  // namespace Tavrin::Testing
