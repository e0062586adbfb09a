#pragma once
// The rotate handle's 3D model: three axis rings, the inner circle of the free turn and the outer screen ring (the
// two circles turned towards the viewer), each with a ring-shaped mesh collider that is switched on only for the
// hit test. The nearest collider hit names the part.

#include <array>
#include <memory>

#include "handles/BaseHandleModel.h"
#include "platform/engine/Ref.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/physics/MeshCollider.h"

namespace Arbelt::QvHandles {

class RotationHandleModel : public BaseHandleModel {
 public:
  // ---- Parts ----
  enum Part { XRing = 0, YRing = 1, ZRing = 2, InnerCircle = 3, OuterCircle = 4, kPartCount = 5 };
  // The inner circle's two materials.
  static constexpr int kInnerCircleBorder = 0, kInnerCircleFill = 1;

  // ---- Template ----
  // A template (in no scene) with the five parts, named "RotationHandleModel".
  static RotationHandleModel* CreateTemplate();

  // ---- Sizes ----
  // Ring thickness, ring radius and the screen ring's radius, in handle units.
  float MinorRadius = 0.0075f;
  float MajorRadius = 1;
  float OuterRadius = 1.11f;

  VornEngine::MeshRenderer* PartRenderer(Part part) const;
  VornEngine::MeshCollider* PartCollider(Part part) const { return m_colliders[part].Get(); }

  // ---- BaseHandleModel ----
  void UpdateModel() override;
  void SetLock(std::shared_ptr<QvCommon::LockObject> lock) override;
  void Select(RuntimeHandleAxis axis) override;
  // X, Y, Z, Free (the inner circle) or Screen (the outer ring) for the nearest collider hit.
  RuntimeHandleAxis HitTest(const VornEngine::Ray& ray, float& distance) override;

 protected:
  // ---- Engine steps ----
  void AwakeOverride() override;
  void OnDestroyOverride() override;

 private:
  void Rebuild();
  void SetColors();

  bool m_useColliders = true;
  std::array<VornEngine::Ref<VornEngine::MeshFilter>, kPartCount> m_filters;
  std::array<VornEngine::Ref<VornEngine::MeshCollider>, kPartCount> m_colliders;
  // Built by this instance (never the template's): what it draws and what its colliders hit.
  std::array<VornEngine::Ref<VornEngine::Mesh>, kPartCount> m_meshes;
  std::array<VornEngine::Ref<VornEngine::Mesh>, kPartCount> m_colliderMeshes;
};

}  // namespace Arbelt::QvHandles
