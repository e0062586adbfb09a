#pragma once
// Screen points against rectangles. Without a camera a rectangle is on an overlay, whose world space is screen
// pixels: a screen point is the line through (x, y) along +z. With a camera the point's line is the camera's ray
// through that pixel of its target.

#include <cstdint>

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

  // ---- Sharing ----
  // While one lives, ScreenPointToRay of its camera and point answers with the ray it built, bit for bit the
  // same: a ray caster asks every graphic of a canvas about one point, and a camera's ray costs more than the
  // test that uses it. Scopes nest; the innermost answers for its own camera and point only.
  class SharedRay {
   public:
    SharedRay(const Camera* camera, const Vector2& screenPoint);
    ~SharedRay();
    SharedRay(const SharedRay&) = delete;
    SharedRay& operator=(const SharedRay&) = delete;
    const Ray& Get() const { return m_ray; }

   private:
    friend class RectTransformUtility;
    bool Answers(const Camera* camera, const Vector2& screenPoint) const;

    const Camera* m_camera;
    Vector2 m_point;
    Ray m_ray;
    const SharedRay* m_outer;
    // The last world point taken into a rectangle's parent's space, while nothing has moved since.
    struct ParentPoint {
      const void* parent = nullptr;
      std::uint64_t placement = 0;
      Vector3 world;
      Vector3 inParent;
    };
    mutable ParentPoint m_parentPoint;
  };

 private:
  // rect.InverseTransformPoint(world), its parent's part kept while a ray is shared.
  static Vector3 LocalPoint(const RectTransform& rect, const Vector3& world);
};

}  // namespace VornEngine::UI
