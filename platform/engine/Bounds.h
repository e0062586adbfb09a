#pragma once
// An axis-aligned box: a center and the half size along each axis. Extents are expected non-negative.

#include "platform/engine/Ray.h"
#include "platform/engine/Vector3.h"

namespace VornEngine {

struct Bounds {
  Vector3 center;
  Vector3 extents;

  // ---- Construction ----
  constexpr Bounds() = default;  // all zero
  // Takes the full size, not the extents, so that Bounds{center, size} reads as the box it makes.
  constexpr Bounds(const Vector3& center, const Vector3& size) : center(center), extents(size * 0.5f) {}

  // ---- Size and corners ----
  constexpr Vector3 Size() const { return extents * 2.0f; }
  constexpr void SetSize(const Vector3& size) { extents = size * 0.5f; }
  constexpr Vector3 Min() const { return center - extents; }
  constexpr Vector3 Max() const { return center + extents; }
  void SetMinMax(const Vector3& min, const Vector3& max);

  // ---- Growing ----
  // Grows to contain the point or box.
  void Encapsulate(const Vector3& point);
  void Encapsulate(const Bounds& bounds);
  // Grows the size (not the extents) by amount on every axis.
  void Expand(float amount) { Expand(Vector3{amount, amount, amount}); }
  void Expand(const Vector3& amount) { extents += amount * 0.5f; }

  // ---- Queries ----
  // Boxes that only touch intersect.
  bool Intersects(const Bounds& bounds) const;
  // Points on the surface are inside.
  bool Contains(const Vector3& point) const;
  // True when the ray meets the box at or ahead of its origin. distance is where the ray's line enters the box:
  // negative when the origin is inside; 0 on a miss.
  bool IntersectRay(const Ray& ray, float& distance) const;
  // The point of the box nearest to point (the point itself when inside).
  Vector3 ClosestPoint(const Vector3& point) const;
  // Squared distance from point to the box; 0 inside.
  float SqrDistance(const Vector3& point) const;

  // ---- Operators ----
  // Centers and extents equal as vectors.
  constexpr bool operator==(const Bounds& b) const { return center == b.center && extents == b.extents; }
};

}  // namespace VornEngine
