/*
 * Answers the collider queries for a capsule by first turning it into a world-space segment and
 * radius. InWorld does that anew on each call, so a moved or rescaled object is picked up at once.
 * Working in world space keeps the caps round even under uneven scale, and every query then
 * reduces to distances from that segment.
 */
#include "platform/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Transform.h"
#include "platform/physics/RayGeometry.h"

namespace VornEngine {
// The radius grows with the larger of the two scales across the axis, the height with the scale
// along it. Along y, with height 2, radius 0.5 and scale (1, 3, 2), the radius is 1 and the
// segment reaches 3 - 1 = 2 each way. A height below twice the radius leaves no segment, so the
// capsule becomes a sphere.
CapsuleCollider::WorldCapsule CapsuleCollider::InWorld() const {
  const VornEngine::Transform& transform = *Transform();
  Matrix4x4 localToWorld = transform.LocalToWorldMatrix();
  int axis = std::clamp(m_direction, 0, 2);
  Vector3 scale = transform.LossyScale();
  float heightScale = std::fabs(scale[axis]);
  float radiusScale = std::max(std::fabs(scale[(axis + 1) % 3]), std::fabs(scale[(axis + 2) % 3]));
  float radius = std::fabs(m_radius) * radiusScale;
  float halfSegment = std::max(0.5f * std::fabs(m_height) * heightScale - radius, 0.0f);
  Vector4 column = localToWorld.GetColumn(axis);
  Vector3 direction = RayGeometry::Unit({column.x, column.y, column.z});
  Vector3 center = localToWorld.MultiplyPoint3x4(m_center);
  return {center - direction * halfSegment, center + direction * halfSegment, radius};
}

bool CapsuleCollider::RaycastWorld(const Ray& ray, float maxDistance, RaycastHit& hit) const {
  WorldCapsule capsule = InWorld();
  const Vector3& origin = ray.Origin();
  const Vector3& direction = ray.Direction();
  // Written as a negation so that a NaN radius is turned away along with zero.
  if (!(capsule.radius > 0.0f)) return false;
  if (RayGeometry::InsideSphere(origin, RayGeometry::ClosestOnSegment(origin, capsule.start, capsule.end), capsule.radius)) {
    return false;
  }
  // The capsule is the union of its two end spheres and the cylinder between them, and the origin is outside all
  // three, so the ray enters it where it first enters one of them.
  float best = maxDistance;
  // The best distance starts at the limit and only shrinks, so a later part wins only by being
  // entered no later.
  bool found = false;
  Vector3 normal;
  for (const Vector3& end : {capsule.start, capsule.end}) {
    float t = 0;
    if (RayGeometry::SphereEntry(origin, direction, end, capsule.radius, t) && t <= best) {
      best = t;
      found = true;
      normal = RayGeometry::Unit(ray.GetPoint(t) - end);
    }
  }
  Vector3 segment = capsule.end - capsule.start;
  float length = segment.Magnitude();
  if (length > 0.0f) {
    Vector3 axis = segment / length;
    Vector3 fromStart = origin - capsule.start;
    // Origin and direction with their components along the axis removed: the side is a circle in that plane.
    Vector3 flatDirection = direction - axis * Vector3::Dot(direction, axis);
    Vector3 flatOrigin = fromStart - axis * Vector3::Dot(fromStart, axis);
    float a = flatDirection.SqrMagnitude();
    // Zero for a ray parallel to the axis, which can enter only through a cap.
    if (a > 0.0f) {
      // As for spheres: from the closest approach in the plane, which stays exact for far capsules.
      float closestAt = -Vector3::Dot(flatOrigin, flatDirection) / a;
      Vector3 closest = flatOrigin + flatDirection * closestAt;
      float halfChord2 = capsule.radius * capsule.radius - closest.SqrMagnitude();
      if (halfChord2 >= 0.0f) {
        // Dividing by a turns the half chord into ray distance. With radius 1 and a closest
        // approach of 0.6, the squared half chord is 0.64; for a = 0.25 the entry comes 1.6 before
        // the closest point.
        float t = closestAt - std::sqrt(halfChord2 / a);
        float height = Vector3::Dot(fromStart + direction * t, axis);
        // Past either end of the segment the cylinder does not exist, and the spheres decide.
        if (t >= 0.0f && t <= best && height >= 0.0f && height <= length) {
          best = t;
          found = true;
          normal = RayGeometry::Unit(flatOrigin + flatDirection * t);
        }
      }
    }
  }
  if (!found) return false;
  hit.SetDistance(best);
  hit.SetPoint(ray.GetPoint(best));
  hit.SetNormal(normal);
  return true;
}

VornEngine::Bounds CapsuleCollider::WorldBounds() const {
  WorldCapsule capsule = InWorld();
  Vector3 reach = Vector3::one * capsule.radius;
  VornEngine::Bounds bounds;
  bounds.SetMinMax(Vector3::Min(capsule.start, capsule.end) - reach, Vector3::Max(capsule.start, capsule.end) + reach);
  return bounds;
}

// Distance to the nearest point of the segment less the radius, so it is negative inside.
bool CapsuleCollider::SignedDistance(const Vector3& point, float /*range*/, float& distance, Vector3& normal) const {
  const WorldCapsule capsule = InWorld();
  RayGeometry::SphereDistance(point, RayGeometry::ClosestOnSegment(point, capsule.start, capsule.end), capsule.radius,
                              distance, normal);
  return true;
}

// Exact here, since the capsule already is a segment with a radius.
bool CapsuleCollider::SweptCore(Vector3& start, Vector3& end, float& radius) const {
  const WorldCapsule capsule = InWorld();
  start = capsule.start;
  end = capsule.end;
  radius = capsule.radius;
  return true;
}

}  // namespace VornEngine
