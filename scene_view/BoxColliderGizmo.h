#pragma once
// The box gizmo of a box collider on the same object: its centre and size, one undo step per drag.

#include "platform/engine/Ref.h"
#include "platform/physics/BoxCollider.h"
#include "scene_view/BoxGizmo.h"

namespace Arbelt::QvCommon {

class BoxColliderGizmo : public BoxGizmo {
 public:
  // ---- Edited component ----
  // Taken from the same object at creation when unset; without one the gizmo shows a zero box and writes nothing.
  VornEngine::BoxCollider* Collider() const { return m_collider.Get(); }
  void SetCollider(VornEngine::BoxCollider* collider) { m_collider = collider; }

  // ---- Values ----
  VornEngine::Bounds Bounds() const override;
  void SetBounds(const VornEngine::Bounds& value) override;

 protected:
  void AwakeOverride() override;
  void BeginRecord() override;
  void EndRecord() override;

 private:
  VornEngine::Ref<VornEngine::BoxCollider> m_collider;
  static constexpr VornEngine::Bounds m_zeroBounds{};
};

}  // namespace Arbelt::QvCommon
