/*
 * Works out on request what a hit leaves open: the unit normal, and the transform and rigid body
 * reached through its collider.
 */
#include "platform/physics/RaycastHit.h"

#include "platform/physics/Collider.h"
#include "platform/physics/RayGeometry.h"

namespace VornEngine {

const Vector3& RaycastHit::Normal() const {
  // The first read scales and stores the normal, so this const call can write to the hit.
  if (m_normalToScale) {
    m_normal = RayGeometry::Unit(m_normal);
    m_normalToScale = false;
  }
  return m_normal;
}

VornEngine::Transform* RaycastHit::Transform() const {
  const VornEngine::Collider* collider = Collider();
  return collider ? collider->Transform() : nullptr;
}

VornEngine::Rigidbody* RaycastHit::Rigidbody() const {
  const VornEngine::Collider* collider = Collider();
  return collider ? collider->AttachedRigidbody() : nullptr;
}

}  // namespace VornEngine
