/*
 * Turns its own transform on a timer checked each frame, and ties the overlays to its own enabling
 * and disabling.
 */
#include "editor_shell/BusyIndicator.h"

#include "platform/engine/Time.h"

namespace Arbelt::DaRevadi {

void BusyIndicator::OnCreate() { m_graphics = Transform(); }

void BusyIndicator::OnEnable() { SetOverlaysActive(true); }

void BusyIndicator::OnDisable() { SetOverlaysActive(false); }

void BusyIndicator::SetOverlaysActive(bool active) {
  for (const auto& overlay : m_overlays)
    if (overlay) overlay->SetActive(active);
}

void BusyIndicator::OnUpdate() {
  const float now = VornEngine::Time::SinceStart();
  if (now < m_nextT) return;
  // Counts from now, so a late frame brings one step and no catching up.
  m_nextT = now + m_interval;
  if (m_graphics) m_graphics->Rotate({0, 0, 1}, -30.0f);
}

}  // namespace Arbelt::DaRevadi
