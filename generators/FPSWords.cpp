/*
 * Counts frames until the period's deadline passes, then shows the rate: 30 frames in half a
 * second give 60.
 */
#include "generators/FPSWords.h"

#include <fmt/format.h>

#include "platform/engine/Time.h"

namespace Tavrin {

void FPSWords::OnFirstFrame() { m_FpsNextPeriod = VornEngine::Time::RealSinceStart() + fpsMeasurePeriod; }

void FPSWords::OnUpdate() {
  if (myText) myText->CreateWord();
  ++m_FpsAccumulator;
  if (VornEngine::Time::RealSinceStart() > m_FpsNextPeriod) {
    m_CurrentFps = static_cast<int>(static_cast<float>(m_FpsAccumulator) / fpsMeasurePeriod);
    m_FpsAccumulator = 0;
    // Steps from the old deadline rather than from now, so a late frame does not shift the
    // schedule.
    m_FpsNextPeriod += fpsMeasurePeriod;
    if (myText) myText->word = fmt::format(fmt::runtime(display), m_CurrentFps);
  }
}

}  // namespace Tavrin
