/*
 * Builds planes from a point, a distance or three points, and intersects them with rays, whose
 * unit direction makes enter a true distance.
 */
#include "platform/engine/Plane.h"

#include "platform/engine/Mathf.h"

namespace VornEngine {

// ---- Construction ----

Plane::Plane(const Vector3& normal, const Vector3& point)
    : m_normal(normal.Normalized()), m_distance(-Vector3::Dot(m_normal, point)) {}

Plane::Plane(const Vector3& normal, float distance) : m_normal(normal.Normalized()), m_distance(distance) {}

Plane::Plane(const Vector3& a, const Vector3& b, const Vector3& c)
    : Plane(Vector3::Cross(b - a, c - a), a) {}

// ---- Queries ----

bool Plane::Raycast(const Ray& ray, float& enter) const {
  float alongNormal = Vector3::Dot(ray.Direction(), m_normal);
  if (Mathf::Approximately(alongNormal, 0.0f)) {
    enter = 0;
    return false;
  }
  // With normal (0, 1, 0), distance 0, origin height 5 and direction (0, -1, 0), this is -5 / -1 =
  // 5.
  enter = -GetDistanceToPoint(ray.Origin()) / alongNormal;
  return enter > 0;
}

}  // namespace VornEngine
