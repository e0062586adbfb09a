#pragma once
// A component that cuts what its descendants draw to a rectangle (RectMask2D, Mask).

#include "platform/engine/Rect.h"

namespace VornEngine::UI {

class RectTransform;

class IClipper {
 public:
  virtual ~IClipper() = default;
  // Whether it clips now (enabled on an active object).
  virtual bool IsClipping() const = 0;
  // Its clipping rectangle as the bounds of its corners in the space's local coordinates.
  virtual VornEngine::Rect ClippingRectIn(const RectTransform& space) const = 0;
};

}  // namespace VornEngine::UI
