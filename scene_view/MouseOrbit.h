#pragma once
// A small orbit for any camera about a target: other code calls Orbit and Zoom; there is no per-frame step.

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Camera.h"

namespace Arbelt::QvHandles {

class MouseOrbit : public VornEngine::ScriptBehaviour {
 public:
  // ---- Settings ----
  VornEngine::Ref<VornEngine::Transform> Target;
  VornEngine::Ref<VornEngine::Transform> SecondaryTarget;
  float Distance = 5;
  float XSpeed = 5;
  float YSpeed = 5;
  float DistanceMin = 0.5f;
  float DistanceMax = 5000;
  bool CanOrbit = false;
  bool CanZoom = false;
  bool ChangeOrthographicSizeOnly = false;

  // ---- Operations ----
  virtual void Zoom(float deltaZ);
  // Without CanOrbit only the zoom step acts.
  virtual void Orbit(float deltaX, float deltaY, float deltaZ);

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;

 private:
  VornEngine::Ref<VornEngine::Camera> m_camera;
};

}  // namespace Arbelt::QvHandles
