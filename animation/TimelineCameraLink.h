#pragma once
// A drawing part's own command-buffer holder on the timeline camera's object: attached anew by each Attach (the
// previous one unsubscribed and destroyed), recorded at the stage before image effects. Its owner detaches it when
// destroyed.

#include <functional>

#include "platform/engine/Connection.h"
#include "platform/engine/Ref.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/CommandBuffer.h"
#include "scene_view/base/QvECamera.h"

namespace Arbelt::DaRevadi {

class TimelineCameraLink {
 public:
  TimelineCameraLink() = default;
  TimelineCameraLink(const TimelineCameraLink&) = delete;
  TimelineCameraLink& operator=(const TimelineCameraLink&) = delete;

  // record is called with the cleared buffer on every refresh.
  void Attach(VornEngine::Camera* camera, std::function<void(VornEngine::CommandBuffer&)> record);
  void Detach();
  // Clears and records the buffer again; nothing without a holder.
  void Refresh();

 private:
  VornEngine::Ref<QvCommon::QvECamera> m_holder;
  VornEngine::ScopedConnection m_refresh;
};

}  // namespace Arbelt::DaRevadi
