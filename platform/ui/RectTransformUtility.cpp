#include "platform/ui/RectTransformUtility.h"

#include "platform/engine/Exceptions.h"
#include "platform/engine/Plane.h"
#include "platform/ui/RectTransform.h"

namespace VornEngine::UI {
namespace {
RectTransformUtility::CameraProjection& Projection() {
  static RectTransformUtility::CameraProjection projection;
  return projection;
}

// The overlay's rays start behind anything a screen canvas holds; hits on either side of it count.
constexpr float kOverlayRayStart = -100.0f;
}  // namespace

// ---- Conversions ----

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect, const Vector2& screenPoint,
                                                              const Camera* camera, Vector3& worldPoint) {
  worldPoint = Vector3::zero;
  Ray ray = ScreenPointToRay(camera, screenPoint);
  Plane plane(rect.Rotation() * Vector3::back, rect.Position());
  float enter = 0.0f;
  if (!plane.Raycast(ray, enter) && (camera || enter == 0.0f)) return false;
  worldPoint = ray.GetPoint(enter);
  return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, const Vector2& screenPoint,
                                                              const Camera* camera, Vector2& localPoint) {
  localPoint = Vector2::zero;
  Vector3 world;
  if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
  Vector3 local = rect.InverseTransformPoint(world);
  localPoint = {local.x, local.y};
  return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, const Vector2& screenPoint,
                                                        const Camera* camera) {
  Vector2 local;
  return ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local) && rect.Rect().Contains(local);
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, const Vector3& worldPoint) {
  if (!camera) return {worldPoint.x, worldPoint.y};
  if (!Projection().worldToScreenPoint) throw InvalidOperationException("No camera projection is available yet.");
  Vector3 screen = Projection().worldToScreenPoint(*camera, worldPoint);
  return {screen.x, screen.y};
}

Ray RectTransformUtility::ScreenPointToRay(const Camera* camera, const Vector2& screenPoint) {
  if (!camera) return Ray({screenPoint.x, screenPoint.y, kOverlayRayStart}, Vector3::forward);
  if (!Projection().screenPointToRay) throw InvalidOperationException("No camera projection is available yet.");
  return Projection().screenPointToRay(*camera, screenPoint);
}

// ---- Camera projection ----

void RectTransformUtility::SetCameraProjection(CameraProjection projection) { Projection() = std::move(projection); }

}  // namespace VornEngine::UI
