#include "platform/physics/BoxCollider.h"

#include <cmath>

#include "platform/engine/Transform.h"
#include "platform/physics/RayGeometry.h"

namespace VornEngine {

VornEngine::Bounds BoxCollider::LocalBox() const {
  return {m_center, Vector3{std::fabs(m_size.x), std::fabs(m_size.y), std::fabs(m_size.z)}};
}

bool BoxCollider::RaycastWorld(const Ray& ray, float maxDistance, RaycastHit& hit) const {
  Matrix4x4 worldToLocal = Transform()->WorldToLocalMatrix();
  Vector3 origin = worldToLocal.MultiplyPoint3x4(ray.Origin());
  Vector3 direction = worldToLocal.MultiplyVector(ray.Direction());
  if (direction.SqrMagnitude() == 0.0f) return false;  // a collapsed transform leaves no volume
  VornEngine::Bounds box = LocalBox();
  float enter = 0, exit = 0;
  int axis = -1;
  if (!RayGeometry::SlabInterval(origin, direction, box.Min(), box.Max(), enter, exit, axis)) return false;
  // Starting inside (or past the box) is a miss.
  if (axis < 0 || !(enter >= 0.0f) || !(enter <= maxDistance)) return false;
  Vector3 localNormal;
  localNormal[axis] = direction[axis] > 0.0f ? -1.0f : 1.0f;
  hit.SetDistance(enter);
  hit.SetPoint(ray.GetPoint(enter));
  hit.SetNormal(RayGeometry::WorldNormal(worldToLocal, localNormal));
  return true;
}

VornEngine::Bounds BoxCollider::WorldBounds() const {
  return RayGeometry::TransformBounds(Transform()->LocalToWorldMatrix(), LocalBox());
}

}  // namespace VornEngine
