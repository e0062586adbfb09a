/*
 * Filters the two numeric settings as they come in, so neither NaN nor infinity gets stored as
 * strength or fade time.
 */
#include "platform/ui/ColorBlock.h"

#include <cmath>

#include "platform/engine/Mathf.h"

namespace VornEngine::UI {

void ColorBlock::SetColorMultiplier(float multiplier) {
  if (!std::isfinite(multiplier)) return;
  m_colorMultiplier = Mathf::Clamp01(multiplier);
}

void ColorBlock::SetFadeDuration(float seconds) {
  m_fadeDuration = std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0f;
}

}  // namespace VornEngine::UI
