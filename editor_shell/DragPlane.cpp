/*
 * Chooses a drag plane's normal from the camera's tilt and finds where a ray meets the plane.
 */
#include "editor_shell/DragPlane.h"

#include <cmath>

namespace Arbelt::DaRevadi {

using VornEngine::Vector3;

Vector3 DragPlaneNormal(const VornEngine::Transform* camera) {
  constexpr float kCosOneDegree = 0.9998477f;
  // For unit vectors the dot is the cosine of their angle; fabs also accepts an upside-down
  // camera.
  if (camera && std::fabs(Vector3::Dot(camera->Up(), Vector3::up)) > kCosOneDegree)
    return Vector3::Cross(camera->Right(), Vector3::up);
  return Vector3::up;
}

bool PointOnDragPlane(const VornEngine::Plane& plane, const VornEngine::Ray& ray, Vector3& point) {
  float distance = 0;
  if (plane.Raycast(ray, distance)) {
    point = ray.GetPoint(distance);
    return true;
  }
  point = Vector3::zero;
  return false;
}

}  // namespace Arbelt::DaRevadi
