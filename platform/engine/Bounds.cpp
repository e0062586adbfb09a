#include "platform/engine/Bounds.h"

#include "platform/engine/Mathf.h"

namespace VornEngine {

// ---- Size and corners ----

void Bounds::SetMinMax(const Vector3& min, const Vector3& max) {
  extents = (max - min) * 0.5f;
  center = min + extents;
}

// ---- Growing ----

void Bounds::Encapsulate(const Vector3& point) { SetMinMax(Vector3::Min(Min(), point), Vector3::Max(Max(), point)); }

void Bounds::Encapsulate(const Bounds& bounds) {
  Encapsulate(bounds.center - bounds.extents);
  Encapsulate(bounds.center + bounds.extents);
}

// ---- Queries ----

bool Bounds::Intersects(const Bounds& bounds) const {
  Vector3 min = Min(), max = Max(), otherMin = bounds.Min(), otherMax = bounds.Max();
  return min.x <= otherMax.x && max.x >= otherMin.x && min.y <= otherMax.y && max.y >= otherMin.y &&
         min.z <= otherMax.z && max.z >= otherMin.z;
}

bool Bounds::Contains(const Vector3& point) const {
  Vector3 min = Min(), max = Max();
  return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y && point.z >= min.z &&
         point.z <= max.z;
}

// Slabs: the ray is inside the box where it is inside all three pairs of faces at once. An axis the ray runs
// parallel to either never or always holds it, depending on where the origin lies.
bool Bounds::IntersectRay(const Ray& ray, float& distance) const {
  Vector3 min = Min(), max = Max();
  const Vector3& origin = ray.Origin();
  const Vector3& direction = ray.Direction();
  float enter = Mathf::NegativeInfinity;
  float exit = Mathf::Infinity;
  distance = 0;
  for (int axis = 0; axis < 3; ++axis) {
    if (direction[axis] == 0) {
      if (origin[axis] < min[axis] || origin[axis] > max[axis]) return false;
      continue;
    }
    float t1 = (min[axis] - origin[axis]) / direction[axis];
    float t2 = (max[axis] - origin[axis]) / direction[axis];
    enter = Mathf::Max(enter, Mathf::Min(t1, t2));
    exit = Mathf::Min(exit, Mathf::Max(t1, t2));
  }
  if (enter > exit || exit < 0) return false;
  // Only a zero direction is parallel to all three axes; its ray is just the origin.
  distance = enter == Mathf::NegativeInfinity ? 0.0f : enter;
  return true;
}

Vector3 Bounds::ClosestPoint(const Vector3& point) const {
  Vector3 min = Min(), max = Max();
  return {Mathf::Clamp(point.x, min.x, max.x), Mathf::Clamp(point.y, min.y, max.y),
          Mathf::Clamp(point.z, min.z, max.z)};
}

float Bounds::SqrDistance(const Vector3& point) const { return (ClosestPoint(point) - point).SqrMagnitude(); }

}  // namespace VornEngine
