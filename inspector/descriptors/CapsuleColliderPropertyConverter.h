#pragma once
// What the capsule collider's Direction row edits: the collider's axis index as an enumeration. Without a
// collider it reads X and writes nothing.

#include "platform/engine/Ref.h"
#include "platform/physics/CapsuleCollider.h"

namespace Arbelt::DaRevadi {

class CapsuleColliderPropertyConverter {
 public:
  enum class CapsuleColliderDirection { X = 0, Y = 1, Z = 2 };

  VornEngine::CapsuleCollider* Component() const { return m_component.Get(); }
  void SetComponent(VornEngine::CapsuleCollider* component) { m_component = component; }

  CapsuleColliderDirection Direction() const;
  void SetDirection(CapsuleColliderDirection direction);

 private:
  VornEngine::Ref<VornEngine::CapsuleCollider> m_component;
};

}  // namespace Arbelt::DaRevadi
