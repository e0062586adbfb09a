#pragma once
// Sets the handle scale and the scene-gizmo scale from the screen's shorter side, so handles stay usable from
// small phones to large tablets; computed again only when that side changes.

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Arbelt::QvHandles {

class HandrelComponent;

class HandrelDynamicComponent : public VornEngine::ScriptBehaviour {
 public:
  // ---- Fields ----
  // The component to scale; set before the object is activated. Without one nothing happens.
  VornEngine::Ref<HandrelComponent> rhc;
  // The shorter screen side, in pixels, the scales were last computed for.
  int screenSize = 0;

 protected:
  // ---- Lifecycle ----
  void OnCreate() override;
  void OnUpdate() override;

 private:
  void UpdateScaling();
};

}  // namespace Arbelt::QvHandles
