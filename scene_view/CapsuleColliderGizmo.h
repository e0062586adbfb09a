#pragma once
// The capsule gizmo of a capsule collider on the same object.

#include "platform/engine/Ref.h"
#include "platform/physics/CapsuleCollider.h"
#include "scene_view/CapsuleGizmo.h"

namespace Arbelt::QvCommon {

class CapsuleColliderGizmo : public CapsuleGizmo {
 public:
  // ---- Edited component ----
  // Taken from the same object at creation when unset; without one the gizmo shows zeros and writes nothing.
  VornEngine::CapsuleCollider* Collider() const { return m_collider.Get(); }
  void SetCollider(VornEngine::CapsuleCollider* collider) { m_collider = collider; }

  // ---- Values ----
  VornEngine::Vector3 Center() const override;
  void SetCenter(const VornEngine::Vector3& value) override;
  float Radius() const override;
  void SetRadius(float value) override;
  float Height() const override;
  void SetHeight(float value) override;
  int Direction() const override;
  void SetDirection(int value) override;

 protected:
  void AwakeOverride() override;
  void BeginRecord() override;
  void EndRecord() override;

 private:
  VornEngine::Ref<VornEngine::CapsuleCollider> m_collider;
};

}  // namespace Arbelt::QvCommon
