/*
 * Evaluates and edits a Catmull-Rom curve held as two arrays matched by index, points and settings
 * records. A global t goes through GetSegmentIndex, which yields a segment and a local parameter;
 * Points then gathers the segment's four control points and Position or Tangent applies the
 * polynomial to them. The record array may be shorter than the point array, so Insert, Append and
 * Prepend pad it before they add an entry to both. Those edits finish with a full Refresh, while
 * moving one point asks for positions only.
 */
#include "tools/deformer/CatmullRomSpline.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/engine/Exceptions.h"
#include "platform/engine/Transform.h"

namespace Arbelt::Spline3 {

using VornEngine::Vector3;

namespace {

constexpr float kMinTangent = 1e-5f;
// Compared with a squared distance, so it stands for a move of about 1e-5 units.
constexpr float kSamePoint = 1e-10f;

// Clamps a local parameter to 0..1, a NaN to 0.
float ClampLocal(float t) { return std::isnan(t) ? 0.0f : std::clamp(t, 0.0f, 1.0f); }

// Coincident points give a tangent of no length; answering zero avoids dividing by it. Callers
// must therefore expect a direction that is not of unit length.
Vector3 NormalisedOrZero(const Vector3& v) {
  const float length = v.Magnitude();
  return length > kMinTangent ? v / length : Vector3::zero;
}

}  // namespace

void CatmullRomSpline::OnCreate() {
  BaseSpline::OnCreate();
  // Only a curve without points gets the default straight line, so points already set survive
  // creation.
  if (m_controlPoints.empty()) {
    m_controlPoints = {{0, 0, -3}, {0, 0, -1}, {0, 0, 1}, {0, 0, 3}};
    m_settings.assign(4, ControlPointSettings{});
  }
}

int CatmullRomSpline::SegmentsCount() const {
  const int count = ControlPointCount();
  return m_isLooping ? count : std::max(count - 3, 0);
}

void CatmullRomSpline::SetIsLooping(bool value) {
  m_isLooping = value;
  Refresh(false);
}

void CatmullRomSpline::SetShowTerminalPoints(bool value) {
  m_showTerminalPoints = value;
  Refresh(false);
}

// This is not a modulo: everything below 0 lands on N - 1 and everything above N on 1. With N = 5,
// index 6 gives 1 as wrapping would, but 7 also gives 1 where a modulo gives 2. Callers therefore
// step at most two past a valid index.
int CatmullRomSpline::ClampIndex(int index) const {
  const int count = ControlPointCount();
  if (index < 0) return count - 1;
  if (index > count) return 1;
  if (index == count) return 0;
  return index;
}

// Index of the point where the segment starts. An open curve's point 0 only shapes the end, so its
// segment 0 starts at point 1; on a looping curve segment and point numbers agree.
int CatmullRomSpline::SegmentBase(int segmentIndex) const {
  return ClampIndex(m_isLooping ? segmentIndex : segmentIndex + 1);
}

CatmullRomSpline::SegmentPoints CatmullRomSpline::Points(int segmentIndex, bool world) const {
  const int count = ControlPointCount();
  if (count == 0) return {};
  // Curves of one or two points wrap past what ClampIndex covers; the modulo keeps every read inside the array.
  const auto point = [&](int index) {
    const Vector3& local = m_controlPoints[static_cast<std::size_t>(((index % count) + count) % count)];
    return world ? Transform()->TransformPoint(local) : local;
  };
  // The segment runs from the second point to the third; the outer two only bend it. On a looping
  // curve of four points, segment 3 reads points 2, 3, 0 and 1.
  const int base = SegmentBase(segmentIndex);
  return {point(ClampIndex(base - 1)), point(base), point(ClampIndex(base + 1)), point(ClampIndex(base + 2))};
}

Vector3 CatmullRomSpline::Position(int segmentIndex, float t, bool world) const {
  const auto [p0, p1, p2, p3] = Points(segmentIndex, world);
  const float u = ClampLocal(t);
  // At u = 0 this reduces to p1 and at u = 1 to p2, so neighbouring segments meet exactly at the
  // control points.
  return 0.5f * (2 * p1 + (p2 - p0) * u + (2 * p0 - 5 * p1 + 4 * p2 - p3) * (u * u) +
                 (-1 * p0 + 3 * p1 - 3 * p2 + p3) * (u * u * u));
}

Vector3 CatmullRomSpline::Tangent(int segmentIndex, float t, bool world) const {
  const auto [p0, p1, p2, p3] = Points(segmentIndex, world);
  const float u = ClampLocal(t);
  // The derivative of Position by the local parameter, not by the global t, which would add a
  // factor of SegmentsCount. Its weights on the four points sum to zero, so a shift of all of them
  // cancels out and world points yield a world tangent.
  return 0.5f * (p2 - p0) + (2 * p0 - 5 * p1 + 4 * p2 - p3) * u + 1.5f * (-1 * p0 + 3 * p1 - 3 * p2 + p3) * (u * u);
}

template <typename Eval>
Vector3 CatmullRomSpline::AtGlobal(float t, Eval eval) const {
  // GetSegmentIndex rewrites t from global to local, so it has to finish before eval reads t.
  const int segment = GetSegmentIndex(t);
  return eval(segment, t);
}

Vector3 CatmullRomSpline::GetPosition(float t) const {
  return AtGlobal(t, [this](int s, float u) { return Position(s, u, true); });
}
Vector3 CatmullRomSpline::GetPosition(int segmentIndex, float t) const { return Position(segmentIndex, t, true); }
Vector3 CatmullRomSpline::GetLocalPosition(float t) const {
  return AtGlobal(t, [this](int s, float u) { return Position(s, u, false); });
}
Vector3 CatmullRomSpline::GetLocalPosition(int segmentIndex, float t) const { return Position(segmentIndex, t, false); }
Vector3 CatmullRomSpline::GetTangent(float t) const {
  return AtGlobal(t, [this](int s, float u) { return Tangent(s, u, true); });
}
Vector3 CatmullRomSpline::GetTangent(int segmentIndex, float t) const { return Tangent(segmentIndex, t, true); }
Vector3 CatmullRomSpline::GetLocalTangent(float t) const {
  return AtGlobal(t, [this](int s, float u) { return Tangent(s, u, false); });
}
Vector3 CatmullRomSpline::GetLocalTangent(int segmentIndex, float t) const { return Tangent(segmentIndex, t, false); }
Vector3 CatmullRomSpline::GetDirection(float t) const { return NormalisedOrZero(GetTangent(t)); }
Vector3 CatmullRomSpline::GetDirection(int segmentIndex, float t) const {
  return NormalisedOrZero(GetTangent(segmentIndex, t));
}
Vector3 CatmullRomSpline::GetLocalDirection(float t) const { return NormalisedOrZero(GetLocalTangent(t)); }
Vector3 CatmullRomSpline::GetLocalDirection(int segmentIndex, float t) const {
  return NormalisedOrZero(GetLocalTangent(segmentIndex, t));
}

// The global t at which a segment starts: segment 2 of 4 gives 0.5. The index is not clamped, so
// SegmentsCount itself gives the end of the curve.
float CatmullRomSpline::GetT(int segmentIndex) const {
  const int count = SegmentsCount();
  return count == 0 ? 0.0f : static_cast<float>(segmentIndex) * (1.0f / static_cast<float>(count));
}

int CatmullRomSpline::GetSegmentIndex(float& t) const {
  t = ClampLocal(t);
  const int count = SegmentsCount();
  if (count == 0) {
    t = 0;
    return 0;
  }
  // The local parameter comes from the same quotient as the segment: a separate floating remainder can round the
  // other way (at t = 1 over three segments it gives the end of a segment past the last one).
  const float scaled = t / (1.0f / static_cast<float>(count));
  // Over four segments t = 0.625 scales to 2.5: segment 2, local 0.5. At t = 1 the result is one
  // past the last segment with local 0. A looping curve wraps that to segment 0, its closing
  // point; an open curve of four points answers segment 1, whose start is point 2, where the curve
  // ends.
  const float segment = std::floor(scaled);
  t = std::clamp(scaled - segment, 0.0f, 1.0f);
  return ClampIndex(static_cast<int>(segment));
}

void CatmullRomSpline::CheckIndex(int index, const char* operation) const {
  if (index < 0 || index >= ControlPointCount()) {
    throw VornEngine::ArgumentOutOfRangeException(std::string(operation) + ": control point " + std::to_string(index) +
                                                      " is outside 0.." + std::to_string(ControlPointCount() - 1),
                                                  "index");
  }
}

void CatmullRomSpline::SetControlPoint(int index, const Vector3& position) {
  // Checked here as well as in the local setter, so that the message names the operation the
  // caller used.
  CheckIndex(index, "SetControlPoint");
  SetLocalControlPoint(index, Transform()->InverseTransformPoint(position));
}

void CatmullRomSpline::SetLocalControlPoint(int index, const Vector3& position) {
  CheckIndex(index, "SetLocalControlPoint");
  std::vector<Vector3>& p = m_controlPoints;
  // A move too small to matter leaves the points alone and skips the refresh.
  if ((p[static_cast<std::size_t>(index)] - position).SqrMagnitude() < kSamePoint) return;
  p[static_cast<std::size_t>(index)] = position;
  const int n = ControlPointCount();
  // Both mirrors read three points in from an end, hence the minimum of three. Each hidden end is
  // placed so that its neighbour lies midway between it and the next point: with points 1 and 2 at
  // z = -1 and 1, point 0 goes to -3. On a curve of four points, moving either inner point updates
  // both ends.
  if (!m_showTerminalPoints && !m_isLooping && n >= 3) {
    const auto at = [&p](int i) -> Vector3& { return p[static_cast<std::size_t>(i)]; };
    if (index == 1 || index == 2) at(0) = 2 * at(1) - at(2);
    if (index == n - 2 || index == n - 3) at(n - 1) = 2 * at(n - 2) - at(n - 3);
  }
  Refresh(true);
}

void CatmullRomSpline::SetSettings(int index, const ControlPointSettings& settings) {
  CheckIndex(index, "SetSettings");
  if (m_settings.size() < m_controlPoints.size()) m_settings.resize(m_controlPoints.size());
  m_settings[static_cast<std::size_t>(index)] = settings;
}

Vector3 CatmullRomSpline::GetControlPoint(int index) const {
  CheckIndex(index, "GetControlPoint");
  return Transform()->TransformPoint(m_controlPoints[static_cast<std::size_t>(index)]);
}

Vector3 CatmullRomSpline::GetLocalControlPoint(int index) const {
  CheckIndex(index, "GetLocalControlPoint");
  return m_controlPoints[static_cast<std::size_t>(index)];
}

const ControlPointSettings& CatmullRomSpline::GetSettings(int index, bool useSegmentIndex) const {
  CheckIndex(index, "GetSettings");
  // With useSegmentIndex the index names a segment, and the record is that of its starting point:
  // segment 0 of an open curve reads record 1. The record list is checked separately because it
  // can be shorter than the points.
  const int record = useSegmentIndex ? SegmentBase(index) : index;
  if (record < 0 || record >= static_cast<int>(m_settings.size())) {
    throw VornEngine::ArgumentOutOfRangeException("GetSettings: no settings record " + std::to_string(record),
                                                  "index");
  }
  return m_settings[static_cast<std::size_t>(record)];
}

int CatmullRomSpline::Insert(int segmentIndex, float offset) {
  const int n = ControlPointCount();
  offset = ClampLocal(offset);
  // On an open curve the span after the last real point does not exist, so the one before it is used.
  if (!m_isLooping && segmentIndex == n - 2) --segmentIndex;
  // segmentIndex is the index of the point the span starts at, also on an open curve, and the new
  // point goes right after it.
  const int at = segmentIndex + 1;
  if (at < 0 || at > n) {
    throw VornEngine::ArgumentOutOfRangeException(
        "Insert: no span starts at " + std::to_string(segmentIndex) + " on a curve of " + std::to_string(n) +
            " points",
        "segmentIndex");
  }
  const int count = SegmentsCount();
  // Open curves have no segment before point 1, hence the -1. With five open points, Insert(1,
  // 0.5) gives span 0.5 over 2 segments, so t = 0.25: the middle between points 1 and 2, stored at
  // index 2.
  const float span = m_isLooping ? offset + static_cast<float>(segmentIndex)
                                 : offset + static_cast<float>(segmentIndex) - 1;
  // Evaluated before the arrays change, since the span and the segment count describe the curve as
  // it was.
  const Vector3 point = GetLocalPosition(count == 0 ? 0.0f : span / static_cast<float>(count));
  m_settings.resize(m_controlPoints.size());
  m_controlPoints.insert(m_controlPoints.begin() + at, point);
  m_settings.insert(m_settings.begin() + at, ControlPointSettings{});
  Refresh(false);
  return at;
}

void CatmullRomSpline::Append(float distance) {
  const int n = ControlPointCount();
  // Padding first ensures that back() is the last point's own record.
  m_settings.resize(m_controlPoints.size());
  Vector3 from = Vector3::zero;
  Vector3 direction{0, 0, 1};
  ControlPointSettings record;
  if (n >= 2) {
    from = m_controlPoints[static_cast<std::size_t>(n - 1)];
    direction = from - m_controlPoints[static_cast<std::size_t>(n - 2)];
    record = m_settings.back();
  } else if (n == 1) {
    from = {0, 0, 1};
    record = m_settings.front();
  }
  // Continues the line through the last two points, in local units: from z = 1 and 3, a distance
  // of 2 adds z = 5. A distance of 0, or two coincident end points, puts the new point on the last
  // one.
  m_controlPoints.push_back(from + NormalisedOrZero(direction) * distance);
  m_settings.push_back(std::move(record));
  Refresh(false);
}

void CatmullRomSpline::Prepend(float distance) {
  const int n = ControlPointCount();
  m_settings.resize(m_controlPoints.size());
  Vector3 from = Vector3::zero;
  Vector3 direction{0, 0, -1};
  ControlPointSettings record;
  if (n >= 2) {
    from = m_controlPoints[0];
    direction = from - m_controlPoints[1];
  } else if (n == 1) {
    from = {0, 0, -1};
  }
  if (n >= 1) record = m_settings.front();
  m_controlPoints.insert(m_controlPoints.begin(), from + NormalisedOrZero(direction) * distance);
  m_settings.insert(m_settings.begin(), std::move(record));
  Refresh(false);
}

void CatmullRomSpline::Remove(int index) {
  CheckIndex(index, "Remove");
  m_controlPoints.erase(m_controlPoints.begin() + index);
  // A point beyond the end of the record list has no record to erase; otherwise both go, so later
  // records stay matched to their points.
  if (index < static_cast<int>(m_settings.size())) m_settings.erase(m_settings.begin() + index);
  Refresh(false);
}

std::unique_ptr<BaseSplineState> CatmullRomSpline::GetState() const {
  return std::make_unique<BaseSplineState>(m_controlPoints, m_settings, m_isSelectable, m_isLooping);
}

void CatmullRomSpline::SetState(const BaseSplineState& state) {
  m_controlPoints = state.ControlPoints;
  m_settings = state.Settings;
  m_isSelectable = state.IsSelectable;
  // The restored point count may differ, so a positions-only refresh would not do.
  Refresh(false);
}

}  // namespace Arbelt::Spline3
