#pragma once
// A half line: an origin and a unit direction. Casts from cameras, hits on planes and boxes.

#include "platform/engine/Vector3.h"

namespace VornEngine {

class Ray {
 public:
  // ---- Construction ----
  constexpr Ray() = default;  // origin and direction zero
  Ray(const Vector3& origin, const Vector3& direction) : m_origin(origin), m_direction(direction.Normalized()) {}

  // ---- Parts ----
  const Vector3& Origin() const { return m_origin; }
  void SetOrigin(const Vector3& origin) { m_origin = origin; }
  const Vector3& Direction() const { return m_direction; }
  // Stored normalised; a (nearly) zero direction becomes zero.
  void SetDirection(const Vector3& direction) { m_direction = direction.Normalized(); }

  // ---- Points ----
  Vector3 GetPoint(float distance) const { return m_origin + m_direction * distance; }

  // Within the vectors' tolerance.
  bool operator==(const Ray& other) const = default;

 private:
  Vector3 m_origin;
  Vector3 m_direction;
};

}  // namespace VornEngine
