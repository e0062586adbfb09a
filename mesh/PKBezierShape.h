#pragma once
// A tube swept along a cubic bezier path; the overlay's points play no part in the tube.

#include <vector>

#include "mesh/BezierPoint.h"
#include "mesh/PKComplexShape.h"

namespace Arbelt::PlykitIntegration {

class PKBezierShape : public PKComplexShape {
 public:
  std::vector<BezierPoint>& BezierPoints() { return m_bezierPoints; }
  void SetBezierPoints(std::vector<BezierPoint> points) { m_bezierPoints = std::move(points); }
  bool CloseLoop() const { return m_closeLoop; }
  void SetCloseLoop(bool value) { m_closeLoop = value; }
  float Radius() const { return m_radius; }
  void SetRadius(float value) { m_radius = value; }
  int Rows() const { return m_rows; }
  void SetRows(int value) { m_rows = value; }
  int Columns() const { return m_columns; }
  void SetColumns(int value) { m_columns = value; }
  bool Smooth() const { return m_smooth; }
  void SetSmooth(bool value) { m_smooth = value; }

 protected:
  // The base step, then a default path of two points three units apart.
  void OnCreate() override;
  void CreateShape() override;
  PKComplexShapeSelection* CreateSelectionObject() override {
    return SceneObject()->AddComponent<PKBezierShapeSelection>();
  }

 private:
  std::vector<BezierPoint> m_bezierPoints;
  bool m_closeLoop = false;
  float m_radius = 0.5f;
  int m_rows = 8;
  int m_columns = 16;
  bool m_smooth = true;
};

}  // namespace Arbelt::PlykitIntegration
