#pragma once
// The optional 3D model of a handle: a scene object with renderers, bones and colliders that a handle uses instead
// of drawing itself into the window camera's command buffer. Its renderers are drawn through the window camera's
// renderers cache from the window's reserved graphics layer, and its colliders give the hit test. The base keeps
// the appearance, colours, size, selection and locks every kind of model reads.

#include <memory>
#include <vector>

#include "core/LockObject.h"
#include "core/QvEComponent.h"
#include "handles/HandrelComponent.h"
#include "handles/QvHColors.h"
#include "handles/RuntimeHandleAxis.h"
#include "platform/engine/Color32.h"
#include "platform/engine/Ray.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector3.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/Renderer.h"
#include "platform/graphics/SkinnedMeshRenderer.h"

namespace Arbelt::QvHandles {

class BaseHandleModel : public QvCommon::QvEComponent {
 public:
  // ---- Appearance ----
  HandrelComponent* Appearance() const { return m_appearance.Get(); }
  void SetAppearance(HandrelComponent* appearance) { m_appearance = appearance; }
  // The override when set; else the appearance component's table; else a default table.
  std::shared_ptr<QvHColors> Colors() const;
  void SetColors(std::shared_ptr<QvHColors> colors) { m_colorsOverride = std::move(colors); }
  // A change is shown at once while the model is enabled and active.
  float ModelScale() const { return m_modelScale; }
  void SetModelScale(float value);
  float SelectionMargin() const { return m_selectionMargin; }
  void SetSelectionMargin(float value);
  // Layers the model again for the new window.
  void SetWindow(QvCommon::RuntimeWindow* window) override;

  // ---- Model ----
  // Hands the model's renderers to the window camera's renderers cache again.
  virtual void UpdateModel();
  // Every renderer in the model's hierarchy, inactive ones included.
  virtual std::vector<VornEngine::Renderer*> GetRenderers() const;
  // None stands for an empty lock object, so every lock query answers false.
  virtual void SetLock(std::shared_ptr<QvCommon::LockObject> lock);
  virtual void Select(RuntimeHandleAxis axis) { m_selectedAxis = axis; }
  virtual void SetScale(const VornEngine::Vector3& /*scale*/) {}
  // The part the ray meets and its distance; the base finds nothing (+infinity).
  virtual RuntimeHandleAxis HitTest(const VornEngine::Ray& ray, float& distance);
  RuntimeHandleAxis SelectedAxis() const { return m_selectedAxis; }
  const std::shared_ptr<QvCommon::LockObject>& LockObj() const { return m_lockObj; }

 protected:
  BaseHandleModel() = default;

  // ---- Engine steps ----
  void AwakeOverride() override;
  void OnEnable() override;
  void OnDisable() override;

  // ---- Colouring ----
  // An axis part in its colour with depth writing, or in the disabled colour when locked (without depth writing
  // when that colour is fully transparent).
  static void PaintAxisPart(VornEngine::Material* material, VornEngine::Color32 colour, bool locked,
                            const QvHColors& colors);
  static void Paint(VornEngine::Material* material, VornEngine::Color32 colour);
  // The renderer's own material copies (so a copy of a template never recolours the template's materials).
  static std::vector<VornEngine::Material*> OwnMaterials(VornEngine::Renderer* renderer);

  // ---- Templates ----
  // A skinned renderer on the object drawing the mesh, submesh i with materials[i] and following
  // bones[submeshBones[i]], bound where the bones stand now: the template's rest pose.
  static VornEngine::SkinnedMeshRenderer* AddBoneRenderer(VornEngine::SceneObject* object, VornEngine::Mesh* mesh,
                                                          const std::vector<VornEngine::Material*>& materials,
                                                          const std::vector<VornEngine::Transform*>& bones,
                                                          const std::vector<int>& submeshBones);
  bool IsShown() const;

 private:
  void ApplyLayer();
  void RemoveFromRenderersCache();

  VornEngine::Ref<HandrelComponent> m_appearance;
  std::shared_ptr<QvHColors> m_colorsOverride;
  float m_modelScale = 1;
  float m_selectionMargin = 1;
  RuntimeHandleAxis m_selectedAxis = RuntimeHandleAxis::None;
  std::shared_ptr<QvCommon::LockObject> m_lockObj = std::make_shared<QvCommon::LockObject>();
  bool m_layerErrorLogged = false;
};

}  // namespace Arbelt::QvHandles
