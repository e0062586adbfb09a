#pragma once
// A desktop test camera: the mouse turns it (up and down limited), the arrow or WASD keys move it over the ground
// plane at its own height.

#include "platform/engine/Behaviour.h"
#include "platform/engine/Vector2.h"

namespace Carvix::Examples {

class CXExampleFirstPersonController : public VornEngine::ScriptBehaviour {
 public:
  float moveSpeed = 3.0f;
  float sensitivity = 2.0f;
  float yRotationLimit = 88.0f;  // degrees
  VornEngine::Vector2 rotation;  // degrees about up (x) and about left (y)

 protected:
  void OnUpdate() override;
};

}  // namespace Carvix::Examples
