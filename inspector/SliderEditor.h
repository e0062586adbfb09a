#pragma once
// The slider half shared by the ranged number editors: the slider's limits are the shown limits (given again at
// every refresh), moving the slider writes its value as the field's text (the one path in), a typed value inside
// the limits (both included) is written and moves the slider, one outside them is ignored, and releasing the
// slider closes the edit.

#include <optional>
#include <string>

#include "inspector/SliderOverride.h"
#include "platform/engine/Delegate.h"
#include "platform/engine/Ref.h"

namespace Arbelt::DaRevadi {

template <class T, class Base>
class SliderEditor : public Base {
 public:
  VornEngine::Ref<SliderOverride> m_slider;

 protected:
  // ---- Shown limits and values ----
  virtual float ShownMin() const = 0;
  virtual float ShownMax() const = 0;
  // Where the slider stands for a stored value.
  virtual float SliderPosition(const T& stored) const = 0;
  virtual std::string SliderText(float position) const = 0;

  void ApplyLimits() {
    if (!m_slider) return;
    m_slider->SetMinValue(ShownMin());
    m_slider->SetMaxValue(ShownMax());
  }
  void StartOverride() override {
    Base::StartOverride();
    ApplyLimits();
    if (!m_slider) return;
    m_slider->OnValueChanged().AddListener(SliderChangedHandler());
    m_slider->onEndEdit().AddListener(SliderEndEditHandler());
  }
  void OnDestroyOverride() override {
    if (m_slider) {
      m_slider->OnValueChanged().RemoveListener(SliderChangedHandler());
      m_slider->onEndEdit().RemoveListener(SliderEndEditHandler());
    }
    Base::OnDestroyOverride();
  }
  void SetInputField(const T& value) override {
    ApplyLimits();
    Base::SetInputField(value);
    if (m_slider) m_slider->SetValueWithoutNotify(SliderPosition(value));
  }
  void OnValueChanged(const std::string& text) override {
    const std::optional<T> shown = this->ParseText(text);
    if (!shown || static_cast<float>(*shown) < ShownMin() || static_cast<float>(*shown) > ShownMax()) return;
    this->BeginEdit(true);
    this->SetValue(this->ToStored(*shown));
    if (m_slider) m_slider->SetValueWithoutNotify(static_cast<float>(*shown));
  }

 private:
  void OnSliderChanged(float position) {
    if (this->m_input)
      this->m_input->SetText(SliderText(position));
    else
      OnValueChanged(SliderText(position));
  }
  void OnSliderEndEdit() { this->EndEdit(true); }
  VornEngine::Delegate<void(float)> SliderChangedHandler() {
    return VornEngine::Delegate<void(float)>::Bind(this, &SliderEditor::OnSliderChanged);
  }
  VornEngine::Delegate<void()> SliderEndEditHandler() {
    return VornEngine::Delegate<void()>::Bind(this, &SliderEditor::OnSliderEndEdit);
  }
};

}  // namespace Arbelt::DaRevadi
