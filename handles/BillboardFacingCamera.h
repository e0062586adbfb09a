#pragma once
// Turns its object towards the viewer: it looks along the direction from the camera through the object (its
// forward points away from the viewer), with the world up direction as up. It turns right before each camera draws
// one of the object's renderers, so every camera that shows it sees it facing itself.

#include "platform/engine/Behaviour.h"
#include "platform/engine/Connection.h"
#include "platform/graphics/Camera.h"

namespace VornEngine {
class Renderer;
}

namespace Arbelt::QvHandles {

class BillboardFacingCamera : public VornEngine::ScriptBehaviour {
 public:
  // Turns now; nothing when the camera sits on the object.
  void Face(const VornEngine::Camera& camera);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnRendererWillRender(VornEngine::Renderer& renderer, VornEngine::Camera& camera);

  VornEngine::ScopedConnection m_willRender;
};

}  // namespace Arbelt::QvHandles
