#pragma once
// Turns its object towards the viewer: it looks along the direction from the camera through the object (its
// forward points away from the viewer), with the world up direction as up. The engine has no per-camera hook
// before an object is drawn, so it turns for one camera, its own or else the main camera, in the late step, after
// the handles have moved for the frame.

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/graphics/Camera.h"

namespace Arbelt::QvHandles {

class BillboardFacingCamera : public VornEngine::ScriptBehaviour {
 public:
  // ---- Camera ----
  VornEngine::Camera* FacedCamera() const { return m_camera.Get(); }
  void SetFacedCamera(VornEngine::Camera* camera) { m_camera = camera; }
  // Turns now; nothing when the camera sits on the object.
  void Face(const VornEngine::Camera& camera);

 protected:
  void OnLateUpdate() override;

 private:
  VornEngine::Ref<VornEngine::Camera> m_camera;
};

}  // namespace Arbelt::QvHandles
