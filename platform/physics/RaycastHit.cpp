#include "platform/physics/RaycastHit.h"

#include "platform/physics/Collider.h"

namespace VornEngine {

VornEngine::Transform* RaycastHit::Transform() const {
  const VornEngine::Collider* collider = Collider();
  return collider ? collider->Transform() : nullptr;
}

VornEngine::Rigidbody* RaycastHit::Rigidbody() const {
  const VornEngine::Collider* collider = Collider();
  return collider ? collider->AttachedRigidbody() : nullptr;
}

}  // namespace VornEngine
