#pragma once
// The move handle's 3D model: eight prepared variants of the arrows and plane squares, one per octant the camera
// may look from (each mirrored so that its planes face the viewer), with bones per axis that the sizes rescale;
// vertex-snapping arrows and a screen square for snap mode; and box colliders for the axes and planes plus a sphere
// for the snap point, which give the hit test. Planes count at a tenth of their distance, so that they win over
// shafts behind them.

#include <array>
#include <memory>

#include "handles/BaseHandleModel.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector3.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/SkinnedMeshRenderer.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/SphereCollider.h"

namespace VornEngine {
class Camera;
}

namespace Arbelt::QvHandles {

class PositionHandleModel : public BaseHandleModel {
 public:
  // ---- Material indices of a variant's renderer ----
  static constexpr int kXMaterial = 0, kYMaterial = 1, kZMaterial = 2;
  static constexpr int kXArrowMaterial = 3, kYArrowMaterial = 4, kZArrowMaterial = 5;
  // Outline and fill of the plane perpendicular to each axis (X: the YZ plane).
  static constexpr int kXQuadMaterial = 6, kYQuadMaterial = 7, kZQuadMaterial = 8;
  static constexpr int kXQuadFillMaterial = 9, kYQuadFillMaterial = 10, kZQuadFillMaterial = 11;
  static constexpr int kVariantCount = 8;

  // One prepared armature: its object, its renderer and its bones.
  struct Variant {
    VornEngine::Ref<VornEngine::Transform> root;
    VornEngine::Ref<VornEngine::SkinnedMeshRenderer> renderer;
    // Per axis X, Y, Z: where the shaft starts (the plane squares end there), its middle (its thickness), its end
    // and the scalable tip.
    std::array<VornEngine::Ref<VornEngine::Transform>, 3> start;
    std::array<VornEngine::Ref<VornEngine::Transform>, 3> middle;
    std::array<VornEngine::Ref<VornEngine::Transform>, 3> end;
    std::array<VornEngine::Ref<VornEngine::Transform>, 3> tip;
    // Scaled by the drawn quad length.
    VornEngine::Ref<VornEngine::Transform> planes;
  };

  // ---- Template ----
  // A template (in no scene) with the variants, bones, snapping parts and colliders, named "PositionHandleModel".
  static PositionHandleModel* CreateTemplate();

  // ---- Sizes ----
  float Radius = 0.05f;
  float Length = 1;
  float ArrowRadius = 0.1f;
  float ArrowLength = 0.2f;
  float QuadLength = 0.2f;
  // 0 when the appearance draws the arrows only.
  float DrawnQuadLength() const;

  // ---- Snap mode ----
  bool IsVertexSnapping() const { return m_isVertexSnapping; }
  void SetIsVertexSnapping(bool value);

  // ---- State ----
  // The variant shown: bit 0 set when the camera is on the model's negative X side, bit 1 for Y, bit 2 for Z.
  int VariantIndex() const { return m_variantIndex; }
  const Variant& GetVariant(int index) const { return m_models[static_cast<std::size_t>(index)]; }
  VornEngine::MeshRenderer* SnappingArrows() const { return m_snapArrows.Get(); }
  VornEngine::MeshRenderer* ScreenSquare() const { return m_screenSquare.Get(); }
  VornEngine::Transform* Colliders() const { return m_colliders.Get(); }
  VornEngine::BoxCollider* AxisCollider(int axis) const { return m_axisColliders[static_cast<std::size_t>(axis)].Get(); }
  // The XY, XZ and YZ plane boxes.
  VornEngine::BoxCollider* PlaneCollider(int plane) const { return m_planeColliders[static_cast<std::size_t>(plane)].Get(); }
  VornEngine::SphereCollider* SnapCollider() const { return m_snapCollider.Get(); }

  // ---- BaseHandleModel ----
  void UpdateModel() override;
  void SetLock(std::shared_ptr<QvCommon::LockObject> lock) override;
  void Select(RuntimeHandleAxis axis) override;
  RuntimeHandleAxis HitTest(const VornEngine::Ray& ray, float& distance) override;

 protected:
  // ---- Engine steps ----
  void AwakeOverride() override;
  void OnUpdate() override;
  void OnWindowActivated() override;
  void OnWindowDeactivated() override;

 private:
  // ---- Parts ----
  void ChooseVariant(bool force);
  void RescaleBones();
  void ShowParts();
  void ResizeColliders();
  void EnableColliders();
  void SetColors();
  // A bone's place in the model's own space (through the variant's mirroring).
  VornEngine::Vector3 InModel(const Variant& variant, const VornEngine::Transform* bone) const;
  void Refresh();

  bool m_useColliders = true;
  float m_quadTransparency = 0.5f;
  std::array<Variant, kVariantCount> m_models;
  VornEngine::Ref<VornEngine::MeshRenderer> m_snapArrows;
  VornEngine::Ref<VornEngine::MeshRenderer> m_screenSquare;
  VornEngine::Ref<VornEngine::Transform> m_colliders;
  std::array<VornEngine::Ref<VornEngine::BoxCollider>, 3> m_axisColliders;
  std::array<VornEngine::Ref<VornEngine::BoxCollider>, 3> m_planeColliders;
  VornEngine::Ref<VornEngine::SphereCollider> m_snapCollider;
  bool m_isVertexSnapping = false;
  int m_variantIndex = 0;

  // What the last variant choice and rebuild saw.
  VornEngine::Vector3 m_prevCameraPosition{VornEngine::Vector3::zero};
  VornEngine::Vector3 m_prevPosition{VornEngine::Vector3::zero};
  VornEngine::Quaternion m_prevRotation{0, 0, 0, 0};
  std::array<float, 5> m_prevSizes{};
};

}  // namespace Arbelt::QvHandles
