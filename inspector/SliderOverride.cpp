/*
 * Lets the base slider finish its own release handling before onEndEdit listeners run.
 */
#include "inspector/SliderOverride.h"

namespace Arbelt::DaRevadi {

void SliderOverride::OnPointerUp(VornEngine::UI::PointerEventData& eventData) {
  Slider::OnPointerUp(eventData);
  m_onEndEdit.Invoke();
}

}  // namespace Arbelt::DaRevadi
