#include "platform/ui/RectTransformUtility.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include "platform/engine/Plane.h"
#include "platform/graphics/Camera.h"
#include "platform/ui/RectTransform.h"

namespace VornEngine::UI {
namespace {
// The overlay's rays start behind anything a screen canvas holds; hits on either side of it count.
constexpr float kOverlayRayStart = -100.0f;
// Rays and turned rectangles carry rounding (a camera's inverse projection, a rotation's sines), so a rectangle
// turned edge-on is met a few units off its plane's line, millions of units away. Below this cosine between the
// ray and the plane's normal the ray runs along the plane.
constexpr float kEdgeOn = 1e-6f;

// Per thread: each thread's casts share only their own rays.
thread_local const RectTransformUtility::SharedRay* t_sharedRay = nullptr;

bool SameBits(const Vector3& a, const Vector3& b) {
  return std::bit_cast<std::uint32_t>(a.x) == std::bit_cast<std::uint32_t>(b.x) &&
         std::bit_cast<std::uint32_t>(a.y) == std::bit_cast<std::uint32_t>(b.y) &&
         std::bit_cast<std::uint32_t>(a.z) == std::bit_cast<std::uint32_t>(b.z);
}
}  // namespace

// Most graphics a cast tests share a parent and lie in its plane, so each asks for the same world point in the same
// parent's space: while a ray is shared, the parent's answer is kept, and only the rectangle's own step is taken (the
// parent chain was a sixth of a cast over 1,000 stacked graphics). The same steps give the same bits.
Vector3 RectTransformUtility::LocalPoint(const RectTransform& rect, const Vector3& world) {
  const VornEngine::Transform* parent = rect.Parent();
  const SharedRay* shared = t_sharedRay;
  if (!parent || !shared) return rect.InverseTransformPoint(world);
  SharedRay::ParentPoint& kept = shared->m_parentPoint;
  const std::uint64_t placement = VornEngine::Transform::PlacementVersion();
  if (kept.parent != parent || kept.placement != placement || !SameBits(kept.world, world))
    kept = {parent, placement, world, parent->InverseTransformPoint(world)};
  return rect.InverseTransformPointFromParent(kept.inParent);
}

// ---- Conversions ----

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect, const Vector2& screenPoint,
                                                              const Camera* camera, Vector3& worldPoint) {
  worldPoint = Vector3::zero;
  Ray ray = ScreenPointToRay(camera, screenPoint);
  const Plane& plane = rect.WorldPlane();
  float enter = 0.0f;
  if (std::abs(Vector3::Dot(ray.Direction(), plane.Normal())) < kEdgeOn) return false;
  if (!plane.Raycast(ray, enter) && (camera || enter == 0.0f)) return false;
  worldPoint = ray.GetPoint(enter);
  return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, const Vector2& screenPoint,
                                                              const Camera* camera, Vector2& localPoint) {
  localPoint = Vector2::zero;
  Vector3 world;
  if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
  const Vector3 local = LocalPoint(rect, world);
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
  Vector3 screen = camera->WorldToScreenPoint(worldPoint);
  return {screen.x, screen.y};
}

Ray RectTransformUtility::ScreenPointToRay(const Camera* camera, const Vector2& screenPoint) {
  if (const SharedRay* shared = t_sharedRay; shared && shared->Answers(camera, screenPoint)) return shared->m_ray;
  if (!camera) return Ray({screenPoint.x, screenPoint.y, kOverlayRayStart}, Vector3::forward);
  return camera->ScreenPointToRay({screenPoint.x, screenPoint.y, 0.0f});
}

// ---- Sharing ----

RectTransformUtility::SharedRay::SharedRay(const Camera* camera, const Vector2& screenPoint)
    : m_camera(camera), m_point(screenPoint), m_ray(ScreenPointToRay(camera, screenPoint)), m_outer(t_sharedRay) {
  t_sharedRay = this;
}

RectTransformUtility::SharedRay::~SharedRay() { t_sharedRay = m_outer; }

// By the bits of the point: -0 and 0 start an overlay's ray at different places.
bool RectTransformUtility::SharedRay::Answers(const Camera* camera, const Vector2& screenPoint) const {
  return camera == m_camera && std::bit_cast<std::uint32_t>(screenPoint.x) == std::bit_cast<std::uint32_t>(m_point.x) &&
         std::bit_cast<std::uint32_t>(screenPoint.y) == std::bit_cast<std::uint32_t>(m_point.y);
}

}  // namespace VornEngine::UI
