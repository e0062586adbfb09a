/*
 * Listens to the render loop while enabled and turns the object just before one of its renderers
 * is drawn. The connection is made in OnEnable and dropped in OnDisable, so the callback, which
 * captures this, does not run for a disabled component.
 */
#include "handles/BillboardFacingCamera.h"

#include "platform/engine/Quaternion.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/RenderLoop.h"
#include "platform/graphics/Renderer.h"

namespace Arbelt::QvHandles {

void BillboardFacingCamera::Face(const VornEngine::Camera& camera) {
  const VornEngine::Vector3 forward = Transform()->Position() - camera.Transform()->Position();
  // Below a distance of about 0.00001 there is no usable direction to look along, so the old
  // rotation stays.
  if (forward.SqrMagnitude() < 1e-10f) return;
  Transform()->SetRotation(VornEngine::Quaternion::LookRotation(forward, VornEngine::Vector3::up));
}

void BillboardFacingCamera::OnEnable() {
  m_willRender = VornEngine::RenderLoop::RendererWillRender().Subscribe(
      [this](VornEngine::Renderer& renderer, VornEngine::Camera& camera) { OnRendererWillRender(renderer, camera); });
}

void BillboardFacingCamera::OnDisable() { m_willRender.Reset(); }

void BillboardFacingCamera::OnRendererWillRender(VornEngine::Renderer& renderer, VornEngine::Camera& camera) {
  if (renderer.SceneObject() == SceneObject()) Face(camera);
}

}  // namespace Arbelt::QvHandles
