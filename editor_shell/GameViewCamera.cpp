#include "editor_shell/GameViewCamera.h"

#include <algorithm>

#include "platform/engine/Debug.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"

namespace Arbelt::DaRevadi {

void GameViewCamera::ResetForTests() {
  for (GameViewCameraEventHandler* event :
       {&s_awaked, &s_enabled, &s_disabled, &s_destroyed, &s_cameraEnabled, &s_cameraDisabled})
    event->Clear();
}

void GameViewCamera::OnCreate() {
  for (float* value : {&m_rect.x, &m_rect.y, &m_rect.width, &m_rect.height}) *value = std::clamp(*value, 0.0f, 1.0f);
  m_camera = SceneObject()->GetComponent<VornEngine::Camera>();
  if (!m_camera) {
    VornEngine::Debug::LogError("Camera is null");
    VornEngine::Object::Destroy(SceneObject());
    return;
  }
  m_isCameraEnabled = m_camera->Enabled();
  m_isAwaked = true;
  s_awaked.Raise(this);
  if (m_isCameraEnabled) s_cameraEnabled.Raise(this);
}

void GameViewCamera::OnUpdate() {
  if (!m_camera) {
    VornEngine::Object::Destroy(this);
    return;
  }
  if (m_camera->Enabled() == m_isCameraEnabled) return;
  m_isCameraEnabled = m_camera->Enabled();
  (m_isCameraEnabled ? s_cameraEnabled : s_cameraDisabled).Raise(this);
}

}  // namespace Arbelt::DaRevadi
