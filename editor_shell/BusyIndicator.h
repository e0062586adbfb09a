#pragma once
// A spinner that turns in 30-degree steps, one step per interval however high the frame rate, and shows its
// overlays while it is enabled.

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"

namespace Arbelt::DaRevadi {

class BusyIndicator : public VornEngine::ScriptBehaviour {
 public:
  // ---- Configuration (set before the creation step) ----
  // Shown while the indicator is enabled.
  std::vector<VornEngine::Ref<VornEngine::SceneObject>> m_overlays;
  // Seconds between steps.
  float m_interval = 0.2f;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

 private:
  void SetOverlaysActive(bool active);

  // The component's own transform, the one that turns.
  VornEngine::Ref<VornEngine::Transform> m_graphics;
  // Game time of the next step; 0 so the first step comes on the first frame.
  float m_nextT = 0.0f;
};

}  // namespace Arbelt::DaRevadi
