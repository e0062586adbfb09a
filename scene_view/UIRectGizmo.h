#pragma once
// Outlines, in one scene window, the rectangle of a UI element, of its parent rectangle and of its canvas. It edits
// nothing; it draws through a command buffer camera of its own (after the transparent pass, so the outlines lie over
// the scene) and redraws when the element moves, changes size or changes parent. Every redraw re-reads the corners,
// so the outlines follow whatever the layout did meanwhile.

#include <array>
#include <optional>

#include "core/IQvEComponent.h"
#include "core/RuntimeWindow.h"
#include "core/TransformChangesTracker.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector3.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Mesh.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIBehaviour.h"
#include "scene_view/base/QvECamera.h"

namespace Arbelt::QvCommon {

class UIRectGizmo : public VornEngine::UI::UIBehaviour, public IQvEComponent {
 public:
  UIRectGizmo() = default;
  // Its camera, meshes and materials are made at run time and never copied with its object.
  UIRectGizmo& operator=(const UIRectGizmo&) = delete;

  // ---- Binding ----
  RuntimeWindow* Window() const override { return m_window.Get(); }
  void SetWindow(RuntimeWindow* window) override { m_window = window; }

  // ---- Drawing ----
  // Records the canvas, parent and element outlines, in that order, into the camera's buffer.
  void OnCommandBufferRefresh(IQvECamera* camera);
  // Null before the first frame and when there is no graphics service.
  IQvECamera* QvECamera() const { return m_qveCamera.Get(); }
  VornEngine::Material* ElementMaterial() const { return m_material.Get(); }
  VornEngine::Material* ParentMaterial() const { return m_parentMaterial.Get(); }
  VornEngine::Mesh* ElementMesh() const { return m_mesh.Get(); }
  VornEngine::Mesh* ParentMesh() const { return m_parentMesh.Get(); }
  VornEngine::Mesh* CanvasMesh() const { return m_canvasMesh.Get(); }

 protected:
  // ---- Engine and toolkit steps ----
  void OnFirstFrame() override;
  void OnLateUpdate() override;
  void OnDestroy() override;
  void OnTransformParentChanged() override;
  void OnRectTransformDimensionsChange() override;

 private:
  // ---- Helpers ----
  // Finds the element, parent and canvas rectangles; a rectangle that coincides with another is dropped.
  void CacheTransforms();
  void DrawOutline(VornEngine::CommandBuffer& commandBuffer, const VornEngine::UI::RectTransform* rect,
                   VornEngine::Mesh* mesh, VornEngine::Material* material);

  VornEngine::Ref<VornEngine::Mesh> m_mesh;
  VornEngine::Ref<VornEngine::Mesh> m_parentMesh;
  VornEngine::Ref<VornEngine::Mesh> m_canvasMesh;
  VornEngine::Ref<VornEngine::Material> m_material;
  VornEngine::Ref<VornEngine::Material> m_parentMaterial;
  VornEngine::Ref<QvCommon::QvECamera> m_qveCamera;
  VornEngine::ScopedConnection m_commandBufferRefresh;
  std::optional<TransformChangesTracker> m_tracker;
  std::array<VornEngine::Vector3, 4> m_corners{};
  VornEngine::Ref<VornEngine::UI::RectTransform> m_rectTransform;
  VornEngine::Ref<VornEngine::UI::RectTransform> m_parentRectTransform;
  VornEngine::Ref<VornEngine::UI::RectTransform> m_canvasRectTransform;
  bool m_refesh = false;
  VornEngine::Ref<RuntimeWindow> m_window;
};

}  // namespace Arbelt::QvCommon
