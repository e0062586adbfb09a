/*
 * Moves its object along a curve by advancing m_t, which runs from 0 to 1 over the whole curve.
 * The first frame places the object and starts or disables the follower; each update then advances
 * m_t, wraps or stops at the end, and writes position and rotation. SetIsPlaying switches the
 * playing flag and the enabled state together.
 */
#include "tools/deformer/SplineFollower.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Debug.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace Arbelt::Spline3 {

using VornEngine::Quaternion;
using VornEngine::Vector3;

void SplineFollower::SetIsPlaying(bool playing) {
  if (playing == m_isPlaying) return;
  m_isPlaying = playing;
  SetEnabled(playing);
  OnStarted();
}

void SplineFollower::SetT(float t) {
  m_t = t;
  m_segT = t;
  if (const BaseSpline* spline = m_spline.Get()) m_segment = spline->GetSegmentIndex(m_segT);
}

void SplineFollower::SetSegmentIndex(int segment) {
  m_segment = segment;
  m_t = m_spline ? m_spline->GetT(segment) : 0.0f;
  m_segT = 0;
}

void SplineFollower::PlaceAlongCurve(const BaseSpline& spline) {
  Transform()->SetPosition(spline.GetPosition(m_t));
  Transform()->SetRotation(Quaternion::LookRotation(spline.GetTangent(m_t), Vector3::up));
}

void SplineFollower::OnFirstFrame() {
  const BaseSpline* spline = m_spline.Get();
  if (!spline) {
    SetEnabled(false);
    return;
  }
  Transform()->SetPosition(spline->GetPosition(0.0f));
  Transform()->SetRotation(Quaternion::LookRotation(spline->GetTangent(m_t), Vector3::up));
  if (m_playOnStart) {
    SetIsPlaying(true);
  } else {
    SetEnabled(false);
  }
}

void SplineFollower::OnUpdate() {
  const BaseSpline* spline = m_spline.Get();
  if (!m_isPlaying || !spline) return;
  const int segments = spline->SegmentsCount();
  if (segments == 0) {
    // Nothing to travel along: stopping also disables the step, so this is said once per run.
    VornEngine::Debug::LogWarning("SplineFollower: the curve of '" + SceneObject()->Name() +
                                  "' has no segment; stopped");
    SetIsPlaying(false);
    return;
  }
  const float prevT = m_t;
  const int prevSegment = m_segment;
  const float dt = VornEngine::Time::FrameDuration();
  // The tangent is per unit of local parameter and one segment spans 1 / segments of t. Where it vanishes the
  // follower waits rather than jumping.
  const float tangentLength = spline->GetTangent(m_t).Magnitude();
  // Dividing by the tangent length keeps the world speed even. With dt 0.02, speed 5, tangent 10
  // and 4 segments, t grows by 0.1 / 40 = 0.0025, which is 0.01 of a segment, or 0.1 units: speed
  // times dt.
  if (tangentLength > 1e-5f) m_t += dt * CurrentSpeed() / (tangentLength * static_cast<float>(segments));
  m_segT = m_t;
  m_segment = spline->GetSegmentIndex(m_segT);
  if (m_t >= 1) {
    OnCompleted();
    if (m_loop) {
      // Keeps the overshoot, so 1.03 goes on at 0.03 and no distance is lost.
      m_t = std::fmod(m_t, 1.0f);
    } else {
      // Set before stopping, because SetIsPlaying calls OnStarted, which places the object from
      // m_t.
      m_t = 1;
      SetIsPlaying(false);
    }
    m_segT = m_t;
    m_segment = spline->GetSegmentIndex(m_segT);
    // Begins the next lap, unless OnCompleted or the branch above stopped the follower.
    if (m_isPlaying) OnStarted();
  }
  UpdateFollower(prevT, prevSegment);
}

void SplineFollower::OnStarted() {
  const BaseSpline* spline = m_spline.Get();
  if (!spline) return;
  m_segT = m_t;
  m_segment = spline->GetSegmentIndex(m_segT);
  // On an open curve a new lap jumps from the end to the start, so the rotation is set outright
  // and not blended across the jump. A closed curve runs on, and its smoothing is left
  // undisturbed.
  if (!spline->IsLooping()) PlaceAlongCurve(*spline);
}

void SplineFollower::UpdateFollower(float /*prevT*/, int /*prevSegment*/) {
  const BaseSpline& spline = *m_spline;
  Transform()->SetPosition(spline.GetPosition(m_t));
  const Quaternion target = Quaternion::LookRotation(spline.GetTangent(m_t), Vector3::up);
  if (m_smoothRotation > 0) {
    // The fraction turned per frame: 0.02 s at speed 5 with smoothing 0.5 gives 0.2. The clamp
    // stops a long frame from turning past the target.
    const float blend = std::clamp(VornEngine::Time::FrameDuration() * CurrentSpeed() / m_smoothRotation, 0.0f, 1.0f);
    Transform()->SetRotation(Quaternion::Lerp(Transform()->Rotation(), target, blend));
  } else {
    Transform()->SetRotation(target);
  }
}

}  // namespace Arbelt::Spline3
