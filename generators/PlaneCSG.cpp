/*
 * Builds a plane from three corners and tests points by their signed distance, normal . p - d.
 */
#include "generators/PlaneCSG.h"

#include <cmath>

namespace LibCSG {

using VornEngine::Vector3;

PlaneCSG::PlaneCSG(const Vector3& point1, const Vector3& point2, const Vector3& point3) {
  // The order of the points picks the side: (0,0,0), (1,0,0), (0,1,0) give the normal (0,0,-1).
  const Vector3 cross = Vector3::Cross(point1 - point3, point1 - point2);
  normal = cross / std::sqrt(cross.SqrMagnitude());
  d = Vector3::Dot(normal, point1);
}

bool PlaneCSG::has_point(const Vector3& point, float tolerance) const {
  return std::fabs(Vector3::Dot(normal, point) - d) <= tolerance;
}

// The comparison is strict, so a point exactly on the plane is not over it.
bool PlaneCSG::is_point_over(const Vector3& point) const { return Vector3::Dot(normal, point) > d; }

}  // namespace LibCSG
