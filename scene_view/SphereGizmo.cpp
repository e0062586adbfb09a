/*
 * Draws a wire sphere with cube handles around the target and turns handle drags into radius
 * changes. HandlesTransform places the handles on the surface, and OnDrag moves the radius along
 * the dragged handle's normal. Centre and radius are asked from the subclass at each use, so this
 * class holds no copy that could go stale.
 */
#include "scene_view/SphereGizmo.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Transform.h"
#include "platform/graphics/CommandBuffer.h"
#include "scene_view/GizmoUtility.h"
#include "scene_view/base/IQvECamera.h"

namespace Arbelt::QvCommon {

using VornEngine::Matrix4x4;
using VornEngine::Vector3;

namespace {

float SignOrZero(float value) { return value > 0 ? 1.0f : value < 0 ? -1.0f : 0.0f; }

}  // namespace

// A sphere has one radius, so the largest axis stands for all three: a scale of (1, -3, 2) gives
// 3.
float SphereGizmo::MaxTargetScale() const {
  const Vector3 s = TargetScale();
  return std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
}

void SphereGizmo::AwakeOverride() {
  BaseGizmo::AwakeOverride();
  SetRefreshOnCameraChanged(true);
}

Matrix4x4 SphereGizmo::HandlesTransform() const {
  if (!Target) return Matrix4x4::identity;
  return Matrix4x4::TRS(Target->TransformPoint(Center()), Target->Rotation(),
                        Vector3::one * (MaxTargetScale() * Radius()));
}

// Not the inverse of HandlesTransform: centre and radius are left out, so with a scale of 2 a
// world offset of 4 becomes 2 at any radius, and a radius of 0 does not make the matrix singular.
Matrix4x4 SphereGizmo::HandlesTransformInverse() const {
  if (!Target) return Matrix4x4::identity;
  return Matrix4x4::TRS(Target->Position(), Target->Rotation(), Vector3::one * MaxTargetScale()).Inverse();
}

bool SphereGizmo::OnDrag(int index, const Vector3& offset) {
  // The offset's full length counts and the normal gives only its sign: radius 2 with a 0.5 offset
  // against the normal becomes 1.5, while an offset at right angles changes nothing.
  const float radius = Radius() + offset.Magnitude() * SignOrZero(Vector3::Dot(offset, HandlesNormals()[index]));
  if (radius < 0) {
    SetRadius(0);
    return false;
  }
  SetRadius(radius);
  return true;
}

void SphereGizmo::OnCommandBufferRefresh(IQvECamera* camera) {
  BaseGizmo::OnCommandBufferRefresh(camera);
  if (!Target) return;
  VornEngine::CommandBuffer& buffer = *camera->CommandBuffer();
  const Vector3 center = Target->TransformPoint(Center());
  const VornEngine::Quaternion rotation = Target->Rotation();
  const Vector3 scale = Vector3::one * (MaxTargetScale() * Radius());
  GizmoUtility::DrawCubeHandles(buffer, center, rotation, scale, &HandleProperties());
  GizmoUtility::DrawWireSphere(buffer, camera->Camera(), center, rotation, scale, &LineProperties());
  if (IsDragging()) {
    GizmoUtility::DrawSelection(buffer, HandlesTransform().MultiplyPoint(HandlesPositions()[DragIndex()]), rotation,
                                Vector3::one * MaxTargetScale(), &SelectionProperties());
  }
}

}  // namespace Arbelt::QvCommon
