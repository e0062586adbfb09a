#pragma once
// An infinite plane: the points p with Dot(Normal(), p) + Distance() == 0. The normal is unit and points to the
// plane's positive side.

#include "platform/engine/Ray.h"
#include "platform/engine/Vector3.h"

namespace VornEngine {

class Plane {
 public:
  // ---- Construction ----
  // The normal is normalised; a (nearly) zero one, or three points on one line, leave it zero.
  constexpr Plane() = default;  // zero normal and distance
  Plane(const Vector3& normal, const Vector3& point);
  Plane(const Vector3& normal, float distance);
  // Through three points; the normal is that of (b - a) x (c - a).
  Plane(const Vector3& a, const Vector3& b, const Vector3& c);

  // ---- Parts ----
  const Vector3& Normal() const { return m_normal; }
  float Distance() const { return m_distance; }

  // ---- Queries ----
  // Signed: positive on the side the normal points to.
  float GetDistanceToPoint(const Vector3& point) const { return Vector3::Dot(m_normal, point) + m_distance; }
  // True on the positive side; points on the plane count as negative.
  bool GetSide(const Vector3& point) const { return GetDistanceToPoint(point) > 0; }
  Vector3 ClosestPointOnPlane(const Vector3& point) const { return point - m_normal * GetDistanceToPoint(point); }
  // True when the ray meets the plane ahead of its origin, with enter the distance along the ray. A ray parallel
  // to the plane gives false with enter 0; a plane behind the origin gives false with enter negative.
  bool Raycast(const Ray& ray, float& enter) const;

  // ---- Changes ----
  // Turns the plane to face the other way, through the same points.
  void Flip() {
    m_normal = -m_normal;
    m_distance = -m_distance;
  }

 private:
  Vector3 m_normal;
  float m_distance = 0;
};

}  // namespace VornEngine
