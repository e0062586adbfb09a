/*
 * Outlines a UI rectangle, its parent and its canvas in one window by recording wire quads into
 * the command buffer of a camera made for this gizmo. CacheTransforms decides which of the three
 * are drawn, and a null entry is skipped. Changes to the transform, size or parent only set
 * m_refesh, and OnLateUpdate turns them into a single redraw. The materials, meshes and camera
 * belong to the gizmo and go with it.
 */
#include "scene_view/UIRectGizmo.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

#include "core/IOC.h"
#include "platform/engine/Matrix4x4.h"
#include "platform/engine/SceneObject.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/CommandBuffer.h"
#include "platform/graphics/Shader.h"
#include "platform/ui/Canvas.h"
#include "scene_view/base/GraphicsUtility.h"
#include "scene_view/base/IQvEGraphics.h"

namespace Arbelt::QvCommon {

using VornEngine::Material;
using VornEngine::Mesh;
using VornEngine::UI::RectTransform;

namespace {

Material* NewOutlineMaterial(const VornEngine::Color& color, float scale) {
  Material* material = Material::Create(VornEngine::Shader::Find("Arbelt/QvCommon/LineBillboard"));
  material->SetColor(color);
  material->SetFloat("_Scale", scale);
  // Less or equal: outlines hidden behind scene geometry stay hidden.
  material->SetFloat("_HandleZTest", 4);
  return material;
}

RectTransform* AsRect(VornEngine::Transform* transform) { return dynamic_cast<RectTransform*>(transform); }

}  // namespace

// ---- Engine and toolkit steps ----

void UIRectGizmo::OnFirstFrame() {
  RuntimeWindow* window = m_window.Get();
  // Without a window there is nothing to draw into, so the gizmo removes itself before it has
  // created anything.
  if (!window) {
    VornEngine::Object::Destroy(this);
    return;
  }
  m_tracker.emplace(Transform());

  auto* graphics = IOC::Resolve<IQvEGraphics>();
  VornEngine::Camera* camera = window->Camera();
  if (graphics && camera) {
    m_qveCamera = dynamic_cast<QvCommon::QvECamera*>(
        graphics->CreateCamera(camera, VornEngine::CameraEvent::AfterForwardAlpha, false, false));
  }
  if (m_qveCamera) {
    m_commandBufferRefresh = m_qveCamera->CommandBufferRefresh().Subscribe(
        std::function<void(IQvECamera*)>([this](IQvECamera* c) { OnCommandBufferRefresh(c); }));
  }

  // The rectangle's own outline is stronger than the one shared by parent and canvas, with an
  // alpha of 0.5 against 0.2.
  m_material = NewOutlineMaterial({1, 1, 1, 0.5f}, 0.8f);
  m_parentMaterial = NewOutlineMaterial({1, 1, 1, 0.2f}, 0.5f);
  // Each outline needs its own mesh: DrawOutline rewrites the vertices, and a command buffer runs
  // only after recording, so a shared mesh would show the last rectangle three times.
  m_mesh = GraphicsUtility::CreateWireQuad(1, 1);
  m_parentMesh = GraphicsUtility::CreateWireQuad(1, 1);
  m_canvasMesh = GraphicsUtility::CreateWireQuad(1, 1);
  CacheTransforms();
  // Comes last because drawing skips missing meshes, materials and transforms; an earlier refresh
  // would record nothing.
  if (m_qveCamera) m_qveCamera->RefreshCommandBuffer();
}

void UIRectGizmo::OnLateUpdate() {
  if (m_tracker && m_tracker->HasChanged()) {
    m_tracker->Reset();
    m_refesh = true;
  }
  if (!m_refesh) return;
  // Cleared once for however many changes came in, so moving and resizing in the same frame cost
  // one redraw.
  m_refesh = false;
  if (m_qveCamera) m_qveCamera->RefreshCommandBuffer();
}

void UIRectGizmo::OnDestroy() {
  // Unsubscribed first, so that no refresh can reach the meshes and materials while they are being
  // destroyed.
  m_commandBufferRefresh.Reset();
  if (m_qveCamera) {
    // Its buffer leaves the window camera at once, so the outlines vanish with the gizmo.
    m_qveCamera->Destroy();
    m_qveCamera = nullptr;
  }
  for (VornEngine::Object* object : std::initializer_list<VornEngine::Object*>{
           m_material.Get(), m_parentMaterial.Get(), m_mesh.Get(), m_parentMesh.Get(), m_canvasMesh.Get()}) {
    if (object) VornEngine::Object::Destroy(object);
  }
}

void UIRectGizmo::OnTransformParentChanged() {
  CacheTransforms();
  m_refesh = true;
}

void UIRectGizmo::OnRectTransformDimensionsChange() { m_refesh = true; }

// ---- Drawing ----

void UIRectGizmo::OnCommandBufferRefresh(IQvECamera* camera) {
  if (!camera) return;
  std::shared_ptr<VornEngine::CommandBuffer> commandBuffer = camera->CommandBuffer();
  if (!commandBuffer) return;
  DrawOutline(*commandBuffer, m_canvasRectTransform.Get(), m_canvasMesh.Get(), m_parentMaterial.Get());
  DrawOutline(*commandBuffer, m_parentRectTransform.Get(), m_parentMesh.Get(), m_parentMaterial.Get());
  // Recorded last, so that it blends over the fainter outlines where edges coincide.
  DrawOutline(*commandBuffer, m_rectTransform.Get(), m_mesh.Get(), m_material.Get());
}

void UIRectGizmo::DrawOutline(VornEngine::CommandBuffer& commandBuffer, const RectTransform* rect, Mesh* mesh,
                              Material* material) {
  if (!rect || !mesh || !material) return;
  // The corners are already in world space, which is why the mesh is drawn with the identity
  // matrix. m_corners is a shared buffer, overwritten for each rectangle.
  rect->GetWorldCorners(m_corners);
  mesh->SetVertices(std::vector<VornEngine::Vector3>(m_corners.begin(), m_corners.end()));
  mesh->RecalculateBounds();
  GraphicsUtility::DrawMesh(commandBuffer, mesh, VornEngine::Matrix4x4::identity, material, nullptr);
}

// ---- Helpers ----

void UIRectGizmo::CacheTransforms() {
  RectTransform* rect = AsRect(Transform());
  m_rectTransform = rect;
  // On an object without a RectTransform all three entries stay null and nothing is drawn.
  if (!rect) {
    m_parentRectTransform = nullptr;
    m_canvasRectTransform = nullptr;
    return;
  }
  // Without a canvas above, the last one found is kept: a parent change may pass through a canvas-less state.
  if (auto* canvas = SceneObject()->GetComponentInParent<VornEngine::UI::Canvas>())
    m_canvasRectTransform = AsRect(canvas->Transform());
  // The canvas search also looks at the object itself. A rectangle that is its own canvas gets
  // just one outline.
  if (m_canvasRectTransform.Get() == rect) {
    m_canvasRectTransform = nullptr;
    m_parentRectTransform = nullptr;
    return;
  }
  m_parentRectTransform = AsRect(rect->Parent());
  // Directly under the canvas, parent and canvas are the same rectangle, and two translucent
  // outlines on top of each other would look stronger. For canvas, panel and button, the button
  // shows three outlines and the panel two.
  if (m_parentRectTransform == m_canvasRectTransform) m_parentRectTransform = nullptr;
}

}  // namespace Arbelt::QvCommon
