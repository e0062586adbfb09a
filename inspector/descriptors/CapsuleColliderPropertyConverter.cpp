/*
 * Converts between the collider's integer axis index and the enumeration with plain casts,
 * fetching the collider through Component() on each call.
 */
#include "inspector/descriptors/CapsuleColliderPropertyConverter.h"

namespace Arbelt::DaRevadi {

CapsuleColliderPropertyConverter::CapsuleColliderDirection CapsuleColliderPropertyConverter::Direction() const {
  const VornEngine::CapsuleCollider* collider = Component();
  // The enumerator values are the axis indices, so index 2 reads as Z.
  return collider ? static_cast<CapsuleColliderDirection>(collider->Direction()) : CapsuleColliderDirection::X;
}

void CapsuleColliderPropertyConverter::SetDirection(CapsuleColliderDirection direction) {
  if (VornEngine::CapsuleCollider* collider = Component()) collider->SetDirection(static_cast<int>(direction));
}

}  // namespace Arbelt::DaRevadi
