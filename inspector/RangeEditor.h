#pragma once
// A float between Min and Max with a slider beside its text field. Set Min and Max before Init; values outside the
// limits are ignored, and releasing the slider ends the edit.

#include "inspector/FloatEditor.h"
#include "inspector/SliderOverride.h"

namespace Arbelt::DaRevadi {

class RangeEditor : public FloatEditor {
 public:
  VornEngine::Ref<SliderOverride> m_slider;
  float Min = 0.0f;
  float Max = 1.0f;

 protected:
  void StartOverride() override;
  void OnDestroyOverride() override;
  void SetInputField(const float& value) override;
  void OnValueChanged(const std::string& text) override;

 private:
  void ApplyLimits();
  void OnSliderChanged(float value);
  void OnSliderEndEdit();
  VornEngine::Delegate<void(float)> SliderChangedHandler();
  VornEngine::Delegate<void()> SliderEndEditHandler();
};

}  // namespace Arbelt::DaRevadi
