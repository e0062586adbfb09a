/*
 * Lets a drawing part record commands into a buffer of its own, and keeps the component and the
 * subscription behind it together, so that both are replaced or dropped as a pair.
 */
#include "animation/TimelineCameraLink.h"

#include <utility>

#include "platform/engine/SceneObject.h"

namespace Arbelt::DaRevadi {

void TimelineCameraLink::Attach(VornEngine::Camera* camera, std::function<void(VornEngine::CommandBuffer&)> record) {
  // Detaching comes before the null test, so attaching a null camera simply ends the link.
  Detach();
  if (!camera) return;
  QvCommon::QvECamera* holder = camera->SceneObject()->AddComponent<QvCommon::QvECamera>();
  holder->SetEvent(VornEngine::CameraEvent::BeforeImageEffects);
  m_refresh = holder->CommandBufferRefresh().Subscribe([record = std::move(record)](QvCommon::IQvECamera* refreshed) {
    if (auto buffer = refreshed->CommandBuffer()) record(*buffer);
  });
  m_holder = holder;
}

void TimelineCameraLink::Detach() {
  m_refresh.Reset();
  // Deferred: a link may be detached while the engine tears its objects down.
  if (m_holder) VornEngine::Object::Destroy(m_holder.Get());
  m_holder = nullptr;
}

void TimelineCameraLink::Refresh() {
  if (m_holder) m_holder->RefreshCommandBuffer();
}

}  // namespace Arbelt::DaRevadi
