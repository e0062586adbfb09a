/*
 * Keeps a bezier path and hands it with the tube settings to the spline extrusion, in place of the
 * polygon the base class builds.
 */
#include "mesh/PKBezierShape.h"

#include "mesh/PKSpline.h"

namespace Arbelt::PlykitIntegration {

using VornEngine::Quaternion;

void PKBezierShape::OnCreate() {
  PKComplexShape::OnCreate();
  // Both points are appended, so a path set before creation stays in front of them.
  m_bezierPoints.emplace_back(VornEngine::Vector3{0, 0, 0}, VornEngine::Vector3{0, 0, -2},
                              VornEngine::Vector3{0, 0, 2}, Quaternion::identity);
  m_bezierPoints.emplace_back(VornEngine::Vector3{3, 0, 0}, VornEngine::Vector3{3, 0, 2},
                              VornEngine::Vector3{3, 0, -2}, Quaternion::identity);
}

void PKBezierShape::CreateShape() {
  PKSpline::Extrude(m_bezierPoints, m_radius, m_columns, m_rows, m_closeLoop, m_smooth, TargetMesh());
}

}  // namespace Arbelt::PlykitIntegration
