#pragma once
// The sphere gizmo of a sphere collider on the same object. It redraws only when its object moves, not with the
// camera.

#include "platform/engine/Ref.h"
#include "platform/physics/SphereCollider.h"
#include "scene_view/SphereGizmo.h"

namespace Arbelt::QvCommon {

class SphereColliderGizmo : public SphereGizmo {
 public:
  // ---- Edited component ----
  // Taken from the same object at creation when unset; without one the gizmo shows centre 0, radius 0 and
  // writes nothing.
  VornEngine::SphereCollider* Collider() const { return m_collider.Get(); }
  void SetCollider(VornEngine::SphereCollider* collider) { m_collider = collider; }

  // ---- Values ----
  VornEngine::Vector3 Center() const override;
  void SetCenter(const VornEngine::Vector3& value) override;
  float Radius() const override;
  void SetRadius(float value) override;

 protected:
  void AwakeOverride() override;
  void BeginRecord() override;
  void EndRecord() override;

 private:
  VornEngine::Ref<VornEngine::SphereCollider> m_collider;
};

}  // namespace Arbelt::QvCommon
