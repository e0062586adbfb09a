#pragma once
// Sets its object's active state at creation when the running pipeline is of the given kind.

#include "platform/engine/Behaviour.h"
#include "scene_view/base/RPType.h"

namespace Arbelt::QvCommon {

class RenderPipelineSetActive : public VornEngine::ScriptBehaviour {
 public:
  // ---- Set in the scene ----
  RPType PipelineType = RPType::Unknown;
  bool IsActive = false;

 protected:
  void OnCreate() override;
};

}  // namespace Arbelt::QvCommon
