/*
 * Draws a light symbol at the target's position and rotation, passing a scale of one so that the
 * target's own scale does not change it. Start-up asks for a refresh on camera changes, and each
 * refresh then records the symbol into that camera's command buffer.
 */
#include "scene_view/DirectionalLightGizmo.h"

#include "platform/engine/Transform.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/CommandBuffer.h"
#include "scene_view/GizmoUtility.h"
#include "scene_view/LightGizmo.h"
#include "scene_view/base/IQvECamera.h"

namespace Arbelt::QvCommon {

VornEngine::Matrix4x4 DirectionalLightGizmo::HandlesTransform() const {
  return Target ? Target->LocalToWorldMatrix() : VornEngine::Matrix4x4::identity;
}

void DirectionalLightGizmo::Reset() { LightGizmo::SetLightColors(*this); }

void DirectionalLightGizmo::AwakeOverride() {
  BaseGizmo::AwakeOverride();
  // The symbol keeps its size on screen, so it depends on where the camera is.
  SetRefreshOnCameraChanged(true);
}

void DirectionalLightGizmo::OnCommandBufferRefresh(IQvECamera* camera) {
  BaseGizmo::OnCommandBufferRefresh(camera);
  if (!Target || !camera || !camera->Camera()) return;
  // This copy of the shared pointer keeps the buffer alive until the drawing below is done.
  std::shared_ptr<VornEngine::CommandBuffer> commandBuffer = camera->CommandBuffer();
  if (!commandBuffer) return;
  GizmoUtility::DrawDirectionalLight(*commandBuffer, *camera->Camera(), Target->Position(), Target->Rotation(),
                                     VornEngine::Vector3::one, &LineProperties());
}

}  // namespace Arbelt::QvCommon
