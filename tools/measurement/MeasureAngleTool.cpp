/*
 * Turns presses and pointer moves into an angle read-out, with the stored points as the only
 * state. Pressing at A stores {A, A}, moving to B makes it {A, B}, pressing at C gives {C, A, B},
 * and another press empties the list.
 */
#include "tools/measurement/MeasureAngleTool.h"

#include <cmath>

namespace Arbelt::DaRevadi {

namespace {
constexpr float kDegreesPerRadian = 57.29578f;
}  // namespace

std::string MeasureAngleTool::AngleText(const VornEngine::Vector3& a, const VornEngine::Vector3& apex,
                                        const VornEngine::Vector3& b) {
  // Unit arms make the dot product the cosine: arms along x and y give 0, acos returns pi / 2, and
  // the text reads 90.00.
  const VornEngine::Vector3 first = (a - apex).Normalized();
  const VornEngine::Vector3 second = (b - apex).Normalized();
  // Unit arms whose dot a rounding error pushed past +-1 give no number: the text is left empty, never "nan".
  const float angle = std::acos(VornEngine::Vector3::Dot(first, second)) * kDegreesPerRadian;
  return std::isnan(angle) ? std::string() : ReadOut(angle);
}

void MeasureAngleTool::OnPointerPressed(const VornEngine::Vector3& point) {
  if (m_points.size() == 2) {
    m_points.insert(m_points.begin(), point);
  } else if (m_points.size() == 3) {
    m_points.clear();
  } else {
    m_points = {point, point};
  }
}

std::string MeasureAngleTool::OnPointerMoved(const VornEngine::Vector3& point) {
  if (m_points.size() < 2) return {};
  // Index of the point that follows the pointer: 3 - 2 = 1 is the first arm's end, 3 - 3 = 0 the
  // second's.
  m_points[3 - m_points.size()] = point;
  ShowPolyline(m_points, true);
  return m_points.size() == 3 ? AngleText(m_points[0], m_points[1], m_points[2]) : std::string();
}

}  // namespace Arbelt::DaRevadi
