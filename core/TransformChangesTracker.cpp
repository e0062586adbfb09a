/*
 * Compares a transform's current world values with a stored snapshot. The constructor takes the
 * first snapshot and HasChanged never renews it, so a change is reported on each poll until Reset
 * is called.
 */
#include "core/TransformChangesTracker.h"

namespace Arbelt::QvCommon {

TransformChangesTracker::TransformChangesTracker(VornEngine::Transform* transform) : m_transform(transform) { Reset(); }

bool TransformChangesTracker::HasChanged() const {
  if (!m_transform) return false;
  // Squared lengths avoid a root: 1e-10 stands for a distance of 0.00001.
  return (m_transform->Position() - m_position).SqrMagnitude() >= 1e-10f ||
         VornEngine::Quaternion::Dot(m_transform->Rotation(), m_rotation) <= 0.999999f ||
         (m_transform->LossyScale() - m_scale).SqrMagnitude() >= 1e-10f;
}

void TransformChangesTracker::Reset() {
  if (!m_transform) return;
  m_position = m_transform->Position();
  m_rotation = m_transform->Rotation();
  m_scale = m_transform->LossyScale();
}

}  // namespace Arbelt::QvCommon
