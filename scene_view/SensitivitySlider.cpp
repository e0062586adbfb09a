/*
 * Remembers the touch driver's sensitivities at creation and writes them back, multiplied by the
 * slider's value, on every change.
 */
#include "scene_view/SensitivitySlider.h"

#include "platform/engine/Delegate.h"
#include "ui_controls/VornEventHelper.h"

namespace Arbelt::QvHandles {

namespace {
constexpr auto kValueChanged = [](VornEngine::UI::Slider& slider) -> auto& { return slider.OnValueChanged(); };
}  // namespace

void SensitivitySlider::OnCreate() {
  UIControls::VornEventHelper::AddListener(
      m_sensitivity, kValueChanged,
      VornEngine::Delegate<void(float)>::Bind(this, &SensitivitySlider::OnSensitivityChanged));
  // These starting values are the base for every later change; without a driver they stay 0 and
  // are not used.
  if (MobileSceneInput* input = m_mobileInput.Get()) {
    m_defaultMoveSensitivity = input->MoveSensitivity;
    m_defaultZoomSensitivty = input->ZoomSensitivity;
    m_defaultRotateSensitivity = input->RotateSensitivity;
  }
}

void SensitivitySlider::OnDestroy() {
  // Binds the same object and method as OnCreate, so that the listener added there is the one
  // removed.
  UIControls::VornEventHelper::RemoveListener(
      m_sensitivity, kValueChanged,
      VornEngine::Delegate<void(float)>::Bind(this, &SensitivitySlider::OnSensitivityChanged));
}

void SensitivitySlider::OnSensitivityChanged(float value) {
  MobileSceneInput* input = m_mobileInput.Get();
  if (!input) return;
  // Scales the remembered value, not the current one, so changes never compound: from 2, a slider
  // at 3 gives 6, and then at 0.5 gives 1.
  input->MoveSensitivity = m_defaultMoveSensitivity * value;
  input->ZoomSensitivity = m_defaultZoomSensitivty * value;
  input->RotateSensitivity = m_defaultRotateSensitivity * value;
}

}  // namespace Arbelt::QvHandles
