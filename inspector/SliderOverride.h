#pragma once
// A slider that also tells when the pointer is released on it: the end of a slider gesture.

#include "platform/ui/Slider.h"
#include "platform/ui/VornEvent.h"

namespace Arbelt::DaRevadi {

class SliderOverride : public VornEngine::UI::Slider {
 public:
  VornEngine::UI::VornEvent<>& onEndEdit() { return m_onEndEdit; }
  void OnPointerUp(VornEngine::UI::PointerEventData& eventData) override;

 private:
  VornEngine::UI::VornEvent<> m_onEndEdit;
};

}  // namespace Arbelt::DaRevadi
