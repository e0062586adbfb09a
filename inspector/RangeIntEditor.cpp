#include "inspector/RangeIntEditor.h"

#include <cmath>

namespace Arbelt::DaRevadi {

void RangeIntEditor::StartOverride() {
  if (m_slider) m_slider->SetWholeNumbers(true);
  SliderEditor<int, IntEditor>::StartOverride();
}

void RangeIntEditor::SetMin(int value) {
  if (m_min == value) return;
  m_min = value;
  ApplyLimits();
}

void RangeIntEditor::SetMax(int value) {
  if (m_max == value) return;
  m_max = value;
  ApplyLimits();
}

std::string RangeIntEditor::SliderText(float position) const {
  return std::to_string(static_cast<int>(std::lround(position)));
}

}  // namespace Arbelt::DaRevadi
