/*
 * Edits the picked curve through the point picker. m_pickResult->Index names the picked point, and
 * each structural edit shifts indexes, so every operation here sets it anew or deliberately keeps
 * it before moving a point or the picker.
 */
#include "tools/deformer/ControlPointPicker.h"

#include "platform/engine/Transform.h"
#include "tools/deformer/BaseSpline.h"

namespace Arbelt::Spline3 {

void ControlPointPicker::SetPoint(BaseSpline& spline, int index, const VornEngine::Vector3& position) {
  spline.SetControlPoint(index, position);
}

VornEngine::Vector3 ControlPointPicker::GetPoint(const BaseSpline& spline, int index) const {
  return spline.GetControlPoint(index);
}

const std::vector<VornEngine::Vector3>& ControlPointPicker::GetLocalPoints(const BaseSpline& spline) const {
  return spline.LocalControlPoints();
}

void ControlPointPicker::Drag(bool extend) {
  BaseSpline* spline = PickedSpline();
  if (!extend || !spline) {
    PointPicker::Drag(extend);
    return;
  }
  int& index = m_pickResult->Index;
  if (index >= 2) {
    // The last real point of an open curve, or its terminal point after it, extends the curve; any other point
    // refines the span after it.
    const int segments = spline->SegmentsCount();
    // On an open curve of five points there are 2 segments, so indexes 3 and 4 append. On a
    // looping curve both sums exceed the last index, so it takes the insert branch.
    if (index == segments + 1 || index == segments + 2) {
      spline->Append(0);
    } else {
      spline->Insert(index, 0);
    }
    // The new point coincides with an existing one and sits one index later; picking it leaves the
    // old one in place.
    ++index;
  } else {
    // The index stays: after the shift, index 1 holds the old point 0, and the old point 1 remains
    // at 2.
    spline->Prepend(0);
  }
  const VornEngine::Vector3 position = Transform()->Position();
  m_prevPosition = position;
  SetPoint(*spline, index, position);
}

void ControlPointPicker::Append() {
  BaseSpline* spline = PickedSpline();
  if (!spline) return;
  spline->Append(2);
  // With terminal points hidden the last point cannot be the pick, so the one before it is chosen.
  m_pickResult->Index = static_cast<int>(GetLocalPoints(*spline).size()) - 2 + (spline->ShowTerminalPoints() ? 1 : 0);
  MoveToPoint(*spline, m_pickResult->Index);
}

void ControlPointPicker::Prepend() {
  BaseSpline* spline = PickedSpline();
  if (!spline) return;
  spline->Prepend(2);
  m_pickResult->Index = spline->ShowTerminalPoints() ? 0 : 1;
  MoveToPoint(*spline, m_pickResult->Index);
}

void ControlPointPicker::Insert() {
  BaseSpline* spline = PickedSpline();
  if (!spline) return;
  m_pickResult->Index = spline->Insert(m_pickResult->Index, 0.5f);
  MoveToPoint(*spline, m_pickResult->Index);
}

void ControlPointPicker::Remove() {
  BaseSpline* spline = PickedSpline();
  if (!spline) return;
  int& index = m_pickResult->Index;
  spline->Remove(index);
  if (index - 1 >= spline->SegmentsCount()) --index;
  // An emptied curve has no point at the index, and reading it would throw.
  if (index >= 0 && index < spline->ControlPointCount()) MoveToPoint(*spline, index);
}

}  // namespace Arbelt::Spline3
