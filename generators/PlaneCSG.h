#pragma once
// The plane of a face: a point p lies on it when normal . p = d. The normal is divided by its length without a
// check, so three points on one line give non-finite components; callers drop such faces first.

#include "platform/engine/Vector3.h"

namespace LibCSG {

class PlaneCSG {
 public:
  VornEngine::Vector3 normal;
  float d = 0.0f;

  PlaneCSG() = default;
  PlaneCSG(const VornEngine::Vector3& point1, const VornEngine::Vector3& point2, const VornEngine::Vector3& point3);

  bool has_point(const VornEngine::Vector3& point, float tolerance) const;
  bool is_point_over(const VornEngine::Vector3& point) const;
};

}  // namespace LibCSG
