#pragma once
// Scripted strokes: a probe moves along a fixed path above the model and sculpts wherever its short downward ray
// meets a collider; leaving the surface ends the stroke (one undo step). It only calls the front end's custom
// sculpting entry points, so the front end must run with custom sculpting on.

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "tools/sculpting/Carvix_Model.h"
#include "tools/sculpting/Carvix_Realtime.h"

namespace Carvix::Examples {

class CXExampleCustomSculpting : public VornEngine::ScriptBehaviour {
 public:
  VornEngine::Ref<Carvix_Realtime> realtimeSculpting;
  VornEngine::Ref<VornEngine::Transform> probe;
  VornEngine::Ref<Carvix_Model> targetModel;
  float customRadius = 0.25f;
  float customIntensity = 0.8f;
  bool lowerBrush = false;
  float probeHeight = -0.95f;
  bool doingSculpting = false;

  // Ends the running stroke, if any.
  void ReleaseSculpting();

 protected:
  void OnUpdate() override;
};

}  // namespace Carvix::Examples
