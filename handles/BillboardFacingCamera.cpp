#include "handles/BillboardFacingCamera.h"

#include "platform/engine/Quaternion.h"
#include "platform/engine/Transform.h"

namespace Arbelt::QvHandles {

void BillboardFacingCamera::Face(const VornEngine::Camera& camera) {
  const VornEngine::Vector3 forward = Transform()->Position() - camera.Transform()->Position();
  if (forward.SqrMagnitude() < 1e-10f) return;
  Transform()->SetRotation(VornEngine::Quaternion::LookRotation(forward, VornEngine::Vector3::up));
}

void BillboardFacingCamera::OnLateUpdate() {
  const VornEngine::Camera* camera = m_camera ? m_camera.Get() : VornEngine::Camera::Main();
  if (camera) Face(*camera);
}

}  // namespace Arbelt::QvHandles
