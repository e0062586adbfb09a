#pragma once
// A slider scaling the framework touch driver's three sensitivities together: a value s makes each s times the
// value the driver had when the slider started.

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Slider.h"
#include "scene_view/MobileSceneInput.h"

namespace Arbelt::QvHandles {

class SensitivitySlider : public VornEngine::ScriptBehaviour {
 public:
  // ---- Scene settings ----
  VornEngine::Ref<MobileSceneInput> m_mobileInput;
  VornEngine::Ref<VornEngine::UI::Slider> m_sensitivity;

  // ---- State ----
  float m_defaultMoveSensitivity = 0;
  float m_defaultZoomSensitivty = 0;
  float m_defaultRotateSensitivity = 0;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void OnSensitivityChanged(float value);
};

}  // namespace Arbelt::QvHandles
