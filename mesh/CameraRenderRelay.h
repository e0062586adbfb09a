#pragma once
// Tells a component elsewhere when the camera on this object has rendered: the render loop calls back only the
// components on the camera's own object, and the 2D UV view draws in the local space of an object the camera looks
// at. Handlers run while immediate drawing is allowed.

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/graphics/ICameraRenderCallbacks.h"

namespace Arbelt::PlykitIntegration {

class CameraRenderRelay : public VornEngine::ScriptBehaviour, public VornEngine::ICameraRenderCallbacks {
 public:
  VornEngine::Event<> PostRendered;

  void OnPreRender() override {}
  void OnPostRender() override { PostRendered(); }
};

}  // namespace Arbelt::PlykitIntegration
