/*
 * Turns an object a little on each update about a stored axis, which is replaced at random once
 * the period has run out.
 */
#include "samples/ui_controls/Rotation.h"

#include "platform/engine/Quaternion.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace Arbelt::UIControls {

void Rotation::OnFirstFrame() { m_rand = VornEngine::Random::OnUnitSphere(); }

void Rotation::OnUpdate() {
  const float now = VornEngine::Time::SinceStart();
  if (now - m_prevT > kAxisPeriod) {
    m_rand = VornEngine::Random::OnUnitSphere();
    m_prevT = now;
  }
  VornEngine::Transform& transform = *Transform();
  // Scaling by the frame's duration keeps the speed independent of the frame rate: 0.02 seconds
  // turns about 0.25 degrees.
  transform.SetRotation(transform.Rotation() *
                        VornEngine::Quaternion::AngleAxis(VornEngine::Time::FrameDuration() * kDegreesPerSecond, m_rand));
}

}  // namespace Arbelt::UIControls
