#pragma once
// The picker bound to the control points of curves, with the edits a tool offers at the picked point: an extend
// drag that duplicates the point first, and append, prepend, insert and remove.

#include "tools/deformer/PointPicker.h"

namespace Arbelt::Spline3 {

class ControlPointPicker : public PointPicker {
 public:
  // With extend, the picked point is duplicated first (appended, prepended or inserted by its index) and the copy
  // takes the picker's position.
  void Drag(bool extend) override;
  // Each needs a pick on a selectable curve (nothing happens without one) and moves the picker onto the point it
  // leaves selected.
  void Append();
  void Prepend();
  void Insert();
  void Remove();

 protected:
  void SetPoint(BaseSpline& spline, int index, const VornEngine::Vector3& position) override;
  VornEngine::Vector3 GetPoint(const BaseSpline& spline, int index) const override;
  const std::vector<VornEngine::Vector3>& GetLocalPoints(const BaseSpline& spline) const override;

 private:
  BaseSpline* PickedSpline() const { return m_pickResult ? m_pickResult->GetSpline() : nullptr; }
};

}  // namespace Arbelt::Spline3
