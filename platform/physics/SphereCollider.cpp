/*
 * Answers ray, bounds, distance and sweep queries for a sphere by first rebuilding its world-space
 * centre and radius from the transform on each call, so no cached state can go stale.
 */
#include "platform/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Transform.h"
#include "platform/physics/RayGeometry.h"

namespace VornEngine {

SphereCollider::WorldSphere SphereCollider::InWorld() const {
  const VornEngine::Transform& transform = *Transform();
  Vector3 scale = transform.LossyScale();
  float largest = std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
  // Absolute values keep the radius non-negative under mirroring: radius 0.5 with scale (1, -3, 2)
  // gives 1.5.
  return {transform.LocalToWorldMatrix().MultiplyPoint3x4(m_center), std::fabs(m_radius) * largest};
}

bool SphereCollider::RaycastWorld(const Ray& ray, float maxDistance, RaycastHit& hit) const {
  WorldSphere sphere = InWorld();
  // Written as a negated test so a NaN radius is refused along with zero; a ray starting inside
  // reports no hit.
  if (!(sphere.radius > 0.0f) || RayGeometry::InsideSphere(ray.Origin(), sphere.center, sphere.radius)) return false;
  float distance = 0;
  if (!RayGeometry::SphereEntry(ray.Origin(), ray.Direction(), sphere.center, sphere.radius, distance) ||
      !(distance <= maxDistance)) {
    return false;
  }
  Vector3 point = ray.GetPoint(distance);
  // Written only once the hit is accepted, so a miss leaves the caller's hit untouched.
  hit.SetDistance(distance);
  hit.SetPoint(point);
  hit.SetNormal(RayGeometry::Unit(point - sphere.center));
  return true;
}

VornEngine::Bounds SphereCollider::WorldBounds() const {
  WorldSphere sphere = InWorld();
  return {sphere.center, Vector3::one * (2.0f * sphere.radius)};
}

bool SphereCollider::SignedDistance(const Vector3& point, float /*range*/, float& distance, Vector3& normal) const {
  const WorldSphere sphere = InWorld();
  RayGeometry::SphereDistance(point, sphere.center, sphere.radius, distance, normal);
  // True at any distance, since the range is ignored.
  return true;
}

bool SphereCollider::SweptCore(Vector3& start, Vector3& end, float& radius) const {
  const WorldSphere sphere = InWorld();
  // A sphere is a capsule whose segment has zero length.
  start = end = sphere.center;
  radius = sphere.radius;
  return true;
}

}  // namespace VornEngine
