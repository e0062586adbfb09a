#pragma once
// A camera's world-to-screen mapping with its matrices and pixel rectangle taken once, for callers that project
// many points while the camera stands still (hit tests over mesh vertices). Same arithmetic as
// Camera::WorldToScreenPoint, which uses it.

#include <vector>

#include "platform/engine/Matrix4x4.h"
#include "platform/engine/Rect.h"
#include "platform/engine/Vector3.h"

namespace VornEngine {

class Camera;

class ScreenProjection {
 public:
  explicit ScreenProjection(const Camera& camera);

  // Pixels from the lower left of the screen; z is the depth along the camera's forward axis.
  Vector3 WorldToScreenPoint(const Vector3& world) const;
  // Every point of `local` placed by `localToWorld` and projected, into `screen` (resized to match): bit for bit
  // WorldToScreenPoint(localToWorld.MultiplyPoint3x4(p)), in one loop over a mesh's positions.
  void LocalToScreenPoints(const Matrix4x4& localToWorld, const std::vector<Vector3>& local,
                           std::vector<Vector3>& screen) const;

 private:
  Matrix4x4 m_worldToCamera;
  Matrix4x4 m_projection;
  Rect m_pixels;
};

}  // namespace VornEngine
