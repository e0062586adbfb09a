/*
 * Moves a curve point together with its tangents and evaluates curves between two points. Tangents
 * are stored as positions, not as offsets, so SetPosition has to shift them too, and both tangent
 * setters finish in EnforceTangentMode to realign the opposite one.
 */
#include "mesh/BezierPoint.h"

#include "platform/engine/Mathf.h"

namespace Arbelt::PlykitIntegration {

using VornEngine::Vector3;

void BezierPoint::SetPosition(Vector3 p) {
  const Vector3 delta = p - position;
  position = p;
  tangentIn += delta;
  tangentOut += delta;
}

void BezierPoint::SetTangentIn(Vector3 tangent, BezierTangentMode mode) {
  tangentIn = tangent;
  EnforceTangentMode(BezierTangentDirection::In, mode);
}

void BezierPoint::SetTangentOut(Vector3 tangent, BezierTangentMode mode) {
  tangentOut = tangent;
  EnforceTangentMode(BezierTangentDirection::Out, mode);
}

// The master side stays put and the other follows. Mirrored reflects it through the point:
// position 5 and leading 7 give 3. The remaining mode keeps the follower's direction and takes
// over only the leading length.
void BezierPoint::EnforceTangentMode(BezierTangentDirection master, BezierTangentMode mode) {
  if (mode == BezierTangentMode::Free) return;
  const Vector3& leading = master == BezierTangentDirection::In ? tangentIn : tangentOut;
  Vector3& following = master == BezierTangentDirection::In ? tangentOut : tangentIn;
  if (mode == BezierTangentMode::Mirrored) {
    following = position - (leading - position);
  } else {
    following = position + (following - position).Normalized() * (leading - position).Magnitude();
  }
}

Vector3 BezierPoint::CubicPosition(const BezierPoint& a, const BezierPoint& b, float t) {
  t = VornEngine::Mathf::Clamp01(t);
  const float s = 1 - t;
  return a.position * (s * s * s) + a.tangentOut * (3 * s * s * t) + b.tangentIn * (3 * s * t * t) +
         b.position * (t * t * t);
}

// Uses only a's outgoing tangent and, unlike the cubic, does not clamp t.
Vector3 BezierPoint::QuadraticPosition(const BezierPoint& a, const BezierPoint& b, float t) {
  const float s = 1 - t;
  return a.position * (s * s) + a.tangentOut * (2 * s * t) + b.position * (t * t);
}

// A negative previous or next means no neighbour on that side. Directions are sampled a tenth of
// the way along the curve; with both neighbours, the two unit directions are averaged so that
// distance carries no weight.
Vector3 BezierPoint::GetLookDirection(std::span<const BezierPoint> points, int index, int previous, int next) {
  const BezierPoint& here = points[static_cast<size_t>(index)];
  const auto towards = [&](int other) { return QuadraticPosition(here, points[static_cast<size_t>(other)], 0.1f); };
  if (previous < 0) return (here.position - towards(next)).Normalized();
  if (next < 0) return (towards(previous) - here.position).Normalized();
  return (((towards(previous) - here.position).Normalized() + (towards(next) - here.position).Normalized()) / 2)
      .Normalized();
}

}  // namespace Arbelt::PlykitIntegration
