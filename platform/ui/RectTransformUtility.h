#pragma once
// Screen points against rectangles. Without a camera a rectangle is on an overlay, whose world space is screen
// pixels: a screen point is the line through (x, y) along +z. With a camera the point's line is the camera's ray
// through that pixel of its target.

#include "platform/engine/Ray.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"

namespace VornEngine {
class Camera;
}

namespace VornEngine::UI {

class RectTransform;

class RectTransformUtility {
 public:
  // ---- Conversions ----
  // False when the point's ray misses the rectangle's plane (it runs along it, or the plane is behind a camera).
  static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, const Vector2& screenPoint,
                                                 const Camera* camera, Vector2& localPoint);
  static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, const Vector2& screenPoint,
                                                 const Camera* camera, Vector3& worldPoint);
  static bool RectangleContainsScreenPoint(const RectTransform& rect, const Vector2& screenPoint,
                                           const Camera* camera = nullptr);
  // Without a camera the x and y of the point.
  static Vector2 WorldToScreenPoint(const Camera* camera, const Vector3& worldPoint);
  static Ray ScreenPointToRay(const Camera* camera, const Vector2& screenPoint);
};

}  // namespace VornEngine::UI
