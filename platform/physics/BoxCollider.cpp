/*
 * Answers ray, bounds, distance and sweep queries for a box that follows its object's transform.
 * All of them start from LocalBox and the transform's current matrices, so nothing is cached
 * between calls. The ray test works in local space, where the box is aligned to the axes; the
 * distance and sweep queries measure in world units along the matrix columns.
 */
#include "platform/physics/BoxCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Transform.h"
#include "platform/physics/RayGeometry.h"

namespace VornEngine {

// Taking absolute sizes keeps the box's minimum below its maximum, which the slab test relies on.
VornEngine::Bounds BoxCollider::LocalBox() const {
  return {m_center, Vector3{std::fabs(m_size.x), std::fabs(m_size.y), std::fabs(m_size.z)}};
}

bool BoxCollider::RaycastWorld(const Ray& ray, float maxDistance, RaycastHit& hit) const {
  Matrix4x4 worldToLocal = Transform()->WorldToLocalMatrix();
  Vector3 origin = worldToLocal.MultiplyPoint3x4(ray.Origin());
  // Left unnormalized on purpose: the ray parameter then means the same in both spaces. At scale
  // 2, a face 4 units away is 2 local units away along a direction of length 0.5, and 2 / 0.5 is 4
  // again.
  Vector3 direction = worldToLocal.MultiplyVector(ray.Direction());
  if (direction.SqrMagnitude() == 0.0f) return false;  // a collapsed transform leaves no volume
  VornEngine::Bounds box = LocalBox();
  float enter = 0, exit = 0;
  int axis = -1;
  if (!RayGeometry::SlabInterval(origin, direction, box.Min(), box.Max(), enter, exit, axis)) return false;
  // Starting inside (or past the box) is a miss.
  if (axis < 0 || !(enter >= 0.0f) || !(enter <= maxDistance)) return false;
  Vector3 localNormal;
  // The face entered looks back against the ray.
  localNormal[axis] = direction[axis] > 0.0f ? -1.0f : 1.0f;
  hit.SetDistance(enter);
  hit.SetPoint(ray.GetPoint(enter));
  hit.SetNormal(RayGeometry::WorldNormal(worldToLocal, localNormal));
  return true;
}

VornEngine::Bounds BoxCollider::WorldBounds() const {
  return RayGeometry::TransformBounds(Transform()->LocalToWorldMatrix(), LocalBox());
}

// Measured along the box's world axes, so a scaled box keeps true distances (a sheared one is taken as unsheared).
bool BoxCollider::SignedDistance(const Vector3& point, float /*range*/, float& distance, Vector3& normal) const {
  const Matrix4x4 localToWorld = Transform()->LocalToWorldMatrix();
  const VornEngine::Bounds box = LocalBox();
  const Vector3 offset = point - localToWorld.MultiplyPoint3x4(box.center);
  Vector3 axes[3];
  Vector3 local;    // the point along each axis
  Vector3 outside;  // how far past each face pair
  for (int i = 0; i < 3; ++i) {
    const Vector4 column = localToWorld.GetColumn(i);
    const Vector3 axis{column.x, column.y, column.z};
    axes[i] = RayGeometry::Unit(axis);
    local[i] = Vector3::Dot(offset, axes[i]);
    outside[i] = std::fabs(local[i]) - box.extents[i] * axis.Magnitude();
  }
  const float largest = std::max({outside.x, outside.y, outside.z});
  Vector3 direction;
  // The largest value is the least negative one, so it names the nearest face. Ties go to x, then
  // y.
  if (largest <= 0.0f) {
    // Inside: out through the nearest face.
    const int axis = outside.x == largest ? 0 : outside.y == largest ? 1 : 2;
    distance = largest;
    direction = axes[axis] * (local[axis] < 0.0f ? -1.0f : 1.0f);
  } else {
    float squared = 0.0f;
    for (int i = 0; i < 3; ++i) {
      // Only the axes the point lies beyond count: 3 past one face and 4 past another give a
      // distance of 5.
      if (outside[i] <= 0.0f) continue;
      squared += outside[i] * outside[i];
      direction += axes[i] * (local[i] < 0.0f ? -outside[i] : outside[i]);
    }
    distance = std::sqrt(squared);
  }
  normal = RayGeometry::Unit(direction);
  return normal != Vector3::zero;
}

// Stands a capsule in for the box, along its longest axis. World half sizes of 3, 1 and 0.5 give
// radius 1 and a segment reaching 2 each way, so the caps end level with the box at 3. Corners
// stick out of it, and a cube becomes a sphere.
bool BoxCollider::SweptCore(Vector3& start, Vector3& end, float& radius) const {
  const Matrix4x4 localToWorld = Transform()->LocalToWorldMatrix();
  const VornEngine::Bounds box = LocalBox();
  Vector3 halves[3];
  int longest = 0;
  for (int i = 0; i < 3; ++i) {
    const Vector4 column = localToWorld.GetColumn(i);
    halves[i] = Vector3{column.x, column.y, column.z} * box.extents[i];
    if (halves[i].SqrMagnitude() > halves[longest].SqrMagnitude()) longest = i;
  }
  radius = std::max(halves[(longest + 1) % 3].Magnitude(), halves[(longest + 2) % 3].Magnitude());
  const Vector3 center = localToWorld.MultiplyPoint3x4(box.center);
  const Vector3 half = RayGeometry::Unit(halves[longest]) * std::max(halves[longest].Magnitude() - radius, 0.0f);
  start = center - half;
  end = center + half;
  return true;
}

}  // namespace VornEngine
