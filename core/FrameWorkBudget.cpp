/*
 * Spreads clock reads over many calls while pacing work across frames.
 */
#include "core/FrameWorkBudget.h"

namespace Arbelt::QvCommon {

bool FrameWorkBudget::Spent() {
  // Restarting here, after the caller's wait, keeps the waited frame out of the measured time.
  if (m_waited) {
    m_waited = false;
    m_start = Clock::now();
    m_calls = 0;
  }
  if (++m_calls < m_callsPerClockRead) return false;
  m_calls = 0;
  m_waited = Clock::now() - m_start >= m_work;
  return m_waited;
}

}  // namespace Arbelt::QvCommon
