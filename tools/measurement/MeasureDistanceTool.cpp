/*
 * Measures the length between a pressed point and the pointer: the press stores the point twice,
 * moves overwrite the second copy, and the distance between the two becomes the text.
 */
#include "tools/measurement/MeasureDistanceTool.h"

#include "core/UnitsConverter.h"

namespace Arbelt::DaRevadi {

void MeasureDistanceTool::OnPointerPressed(const VornEngine::Vector3& point) {
  if (m_points.size() == 2) {
    m_points.clear();
  } else {
    m_points = {point, point};
  }
}

std::string MeasureDistanceTool::OnPointerMoved(const VornEngine::Vector3& point) {
  if (m_points.size() != 2) return {};
  m_points[1] = point;
  ShowPolyline(m_points, true);
  const float distance = VornEngine::Vector3::Distance(m_points[0], m_points[1]);
  return m_metric ? ReadOut(distance) : QvCommon::UnitsConverter::MetersToFeetInches(distance) + "\n\n";
}

}  // namespace Arbelt::DaRevadi
