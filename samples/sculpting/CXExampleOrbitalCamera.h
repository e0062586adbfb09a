#pragma once
// A desktop test camera that orbits a target: dragging with the right button turns it (the height angle limited),
// the wheel moves it nearer or farther unless left control, left alt or R is held (those keys give the wheel to the
// brush panel), and the camera follows its wanted place smoothly.

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"

namespace Carvix::Examples {

class CXExampleOrbitalCamera : public VornEngine::ScriptBehaviour {
 public:
  VornEngine::Ref<VornEngine::Transform> mainCamera;
  VornEngine::Ref<VornEngine::Transform> orbitalTarget;
  float distance = 5.0f;
  float xSpeed = 40.0f;
  float ySpeed = 110.0f;
  float yMinLimit = -35.0f;
  float yMaxLimit = 80.0f;
  float distanceMin = 1.5f;
  float distanceMax = 15.0f;
  float smoothSpeed = 8.0f;
  bool useInputToMove = true;
  int MoveInput = 1;  // the right mouse button
  float x = 0.0f;     // degrees
  float y = 35.0f;    // degrees

  // One turn of wrap (below -360 or above 360), then the limits.
  static float ClampAngle(float angle, float min, float max);

 protected:
  void OnLateUpdate() override;
};

}  // namespace Carvix::Examples
