#pragma once
// Bobs an object along the chosen world axes around where it started, and optionally spins it about its own axes.
// The bobbing follows the fixed-step clock, so objects with staggered delays move as a wave.

#include "platform/engine/Behaviour.h"
#include "platform/engine/Vector3.h"

namespace Tavrin {

class bobbingSpinning : public VornEngine::ScriptBehaviour {
 public:
  float power = 0.1f;
  float frequency = 1.0f;
  float delay = 0.1f;
  bool x = false;
  bool y = false;
  bool z = false;
  bool canRotate = false;
  VornEngine::Vector3 rotationSpeed;  // degrees per second
  VornEngine::Vector3 StartPos;
  VornEngine::Vector3 TempPos;

 protected:
  void OnFirstFrame() override;
  void OnUpdate() override;
};

}  // namespace Tavrin
