#pragma once
// The scale handle's 3D model: an arm and an end cube per axis and a centre cube, on bones that the running scale
// factor stretches, with box colliders for the three axes and the centre that give the hit test (the centre
// first, as the handle's own hit test does).

#include <array>
#include <memory>

#include "handles/BaseHandleModel.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector3.h"
#include "platform/graphics/SkinnedMeshRenderer.h"
#include "platform/physics/BoxCollider.h"

namespace Arbelt::QvHandles {

class ScaleHandleModel : public BaseHandleModel {
 public:
  // ---- Material indices of the renderer ----
  static constexpr int kXMaterial = 0, kYMaterial = 1, kZMaterial = 2;
  static constexpr int kXCubeMaterial = 3, kYCubeMaterial = 4, kZCubeMaterial = 5, kCenterCubeMaterial = 6;

  // ---- Template ----
  // A template (in no scene) with the renderer, the bones and the colliders, named "ScaleHandleModel".
  static ScaleHandleModel* CreateTemplate();

  // ---- Scale ----
  bool IsUniform() const { return m_isUniform; }
  // A change recolours: a uniform drag highlights every part.
  void SetIsUniform(bool value);
  const VornEngine::Vector3& Scale() const { return m_scale; }

  // ---- Parts ----
  VornEngine::SkinnedMeshRenderer* Renderer() const { return m_renderer.Get(); }
  VornEngine::Transform* Arm(int axis) const { return m_arms[static_cast<std::size_t>(axis)].Get(); }
  VornEngine::Transform* Tip(int axis) const { return m_tips[static_cast<std::size_t>(axis)].Get(); }
  VornEngine::Transform* Center() const { return m_center.Get(); }
  VornEngine::Transform* Colliders() const { return m_collidersObject.Get(); }
  // X, Y, Z, then the centre.
  VornEngine::BoxCollider* Collider(int index) const { return m_colliders[static_cast<std::size_t>(index)].Get(); }

  // ---- BaseHandleModel ----
  void UpdateModel() override;
  void SetLock(std::shared_ptr<QvCommon::LockObject> lock) override;
  void Select(RuntimeHandleAxis axis) override;
  // Stretches each arm by its component.
  void SetScale(const VornEngine::Vector3& scale) override;
  RuntimeHandleAxis HitTest(const VornEngine::Ray& ray, float& distance) override;

 protected:
  // ---- Engine steps ----
  void AwakeOverride() override;
  void OnWindowActivated() override;
  void OnWindowDeactivated() override;

 private:
  void Rebuild();
  void SetColors();

  float m_radius = 0.05f;
  float m_length = 1;
  float m_arrowRadius = 0.1f;
  VornEngine::Vector3 m_scale = VornEngine::Vector3::one;
  bool m_isUniform = false;
  bool m_useColliders = true;
  VornEngine::Ref<VornEngine::SkinnedMeshRenderer> m_renderer;
  std::array<VornEngine::Ref<VornEngine::Transform>, 3> m_arms;
  std::array<VornEngine::Ref<VornEngine::Transform>, 3> m_tips;
  VornEngine::Ref<VornEngine::Transform> m_center;
  VornEngine::Ref<VornEngine::Transform> m_collidersObject;
  std::array<VornEngine::Ref<VornEngine::BoxCollider>, 4> m_colliders;
};

}  // namespace Arbelt::QvHandles
