/*
 * Compares the polled time with a stored due time, calls back once that is reached, and only then
 * moves the due time on.
 */
#include "ui_controls/Repeater.h"

#include "platform/engine/Exceptions.h"

namespace Arbelt::UIControls {

Repeater::Repeater(float t, float initDelay, float firstDelay, float delay, std::function<void()> callback)
    : m_firstDelay(firstDelay), m_delay(delay), m_nextT(t + initDelay), m_callback(std::move(callback)) {
  if (!m_callback) throw VornEngine::ArgumentNullException("A repeater needs a callback.", "callback");
}

void Repeater::Repeat(float t) {
  if (t < m_nextT) return;
  m_callback();
  // The first delay is used once and then zeroed. With t 0, initDelay 0, firstDelay 0.5 and delay
  // 0.1, calls fall due at 0, 0.5, 0.6 and 0.7.
  if (m_firstDelay > 0.0f) {
    m_nextT += m_firstDelay;
    m_firstDelay = 0.0f;
  } else {
    m_nextT += m_delay;
  }
}

}  // namespace Arbelt::UIControls
