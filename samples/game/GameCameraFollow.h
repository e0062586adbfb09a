#pragma once
// Keeps its camera behind and above a target, turning the shorter way round with damped yaw and damped height. It
// follows in the late step, after every per-frame step, while a target is set.

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"

namespace Arbelt::Pawnling {

class GameCameraFollow : public VornEngine::ScriptBehaviour {
 public:
  float distance = 5;
  float height = 5;
  float rotationDamping = 12;
  float heightDamping = 2;

  VornEngine::Transform* target() const { return m_target.Get(); }
  void setTarget(VornEngine::Transform* target) { m_target = target; }

  // One step toward the target, over the current frame's time.
  void Follow();

 private:
  void OnLateUpdate() override;

  VornEngine::Ref<VornEngine::Transform> m_target;
};

}  // namespace Arbelt::Pawnling
