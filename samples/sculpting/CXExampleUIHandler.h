#pragma once
// The brush panel of the sculpting sample: the front end's radius and intensity with one decimal, the wheel on the
// sliders while left control (radius), left alt (intensity) or R (rotation) is held, the mesh statistics of the
// front end's locked model, and the tool buttons, of which the active brush's is disabled.

#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "tools/sculpting/Carvix_Model.h"
#include "tools/sculpting/Carvix_Realtime.h"

namespace Carvix::Examples {

class CXExampleUIHandler : public VornEngine::ScriptBehaviour {
 public:
  VornEngine::Ref<Carvix_Realtime> realtimeTarget;
  VornEngine::Ref<VornEngine::UI::Text> radiusTxt;
  VornEngine::Ref<VornEngine::UI::Text> intensityTxt;
  VornEngine::Ref<VornEngine::UI::Text> meshInfoTxt;
  VornEngine::Ref<VornEngine::UI::Slider> radius;
  VornEngine::Ref<VornEngine::UI::Slider> intensity;
  VornEngine::Ref<VornEngine::UI::Slider> rotation;
  // Button i selects brush state i + 1.
  std::vector<VornEngine::Ref<VornEngine::UI::Button>> tools;

  // The statistics text of the model's working copy, read under the model's lock: the worker may be writing it.
  static std::string MeshInfo(const Carvix_Model& model);

 protected:
  void OnUpdate() override;
  void OnLateUpdate() override;
};

}  // namespace Carvix::Examples
