/*
 * Draws a capsule with six handles and turns handle drags into new heights and radii. Values are
 * read through the virtual getters, combined with the target's scale into world measures, and used
 * for both the handle matrix and the drawn handles, which keeps what is picked and what is seen
 * together. OnDrag writes back through the setters in the capsule's own units.
 */
#include "scene_view/CapsuleGizmo.h"

#include <cmath>

#include "platform/engine/Transform.h"
#include "platform/graphics/CommandBuffer.h"
#include "scene_view/GizmoUtility.h"
#include "scene_view/base/IQvECamera.h"

namespace Arbelt::QvCommon {

using VornEngine::Matrix4x4;
using VornEngine::Vector3;

namespace {

// Keeps every axis of the handle matrix from collapsing to zero. Values outside the band keep
// their sign: -2 stays -2, while -0.0005 becomes 0.001.
float AtLeastThousandth(float value) { return value > -0.001f && value < 0.001f ? 0.001f : value; }

}  // namespace

int CapsuleGizmo::Axis() const {
  const int direction = Direction();
  return direction == 0 || direction == 1 ? direction : 2;
}

float CapsuleGizmo::MaxAbs(float a, float b) { return std::fabs(a) > std::fabs(b) ? a : b; }

float CapsuleGizmo::GetMaxHorizontalScale(bool multiplyByTargetScale) const {
  if (!multiplyByTargetScale) return 1;
  const Vector3 s = TargetScale();
  switch (Axis()) {
    case 0:
      return MaxAbs(s.y, s.z);
    case 1:
      return MaxAbs(s.x, s.z);
    default:
      return MaxAbs(s.x, s.y);
  }
}

float CapsuleGizmo::GetHandlesHeight(bool multiplyByTargetScale) const {
  if (!multiplyByTargetScale) return MaxAbs(Height() / 2, Radius());
  // The radius is the lower limit, because a capsule is never shorter than its two caps. Height 2,
  // radius 0.5 and a target scale of (1, 3, 1) on Y give the larger of 3 and 0.5.
  return MaxAbs(TargetScale()[Axis()] * Height() / 2, Radius() * GetMaxHorizontalScale(true));
}

Vector3 CapsuleGizmo::GetHandlesScale(bool multiplyByTargetScale) const {
  const float across = GetMaxHorizontalScale(multiplyByTargetScale) * Radius();
  Vector3 scale{across, across, across};
  scale[Axis()] = GetHandlesHeight(multiplyByTargetScale);
  for (int i = 0; i < 3; ++i) scale[i] = AtLeastThousandth(scale[i]);
  return scale;
}

// The wire capsule is drawn under one uniform scale, the horizontal one, so that is divided out
// here. Height 2 with scale 3 along the axis and 2 across gives 3, which the drawing enlarges to
// 6.
float CapsuleGizmo::GetHeight() const { return TargetScale()[Axis()] * Height() / GetMaxHorizontalScale(true); }

Matrix4x4 CapsuleGizmo::HandlesTransform() const {
  if (!Target) return Matrix4x4::identity;
  return Matrix4x4::TRS(Target->TransformPoint(Center()), Target->Rotation(), GetHandlesScale(true));
}

bool CapsuleGizmo::OnDrag(int index, const Vector3& offset) {
  const Vector3& normal = HandlesNormals()[index];
  const float d = offset.Magnitude();
  const Vector3 u = d > 0.00001f ? offset / d : Vector3::zero;
  Vector3 axis = Vector3::zero;
  axis[Axis()] = 1;
  // An offset within about 8 degrees of the axis, either way, edits the height; other offsets edit
  // the radius.
  if (std::fabs(Vector3::Dot(axis, u)) > 0.99f) {
    // The centre stays put, so moving one tip by d changes both ends: 0.25 outward turns height 2
    // into 2.5.
    const float height = Height() + 2 * d * (Vector3::Dot(u, normal) >= 0 ? 1.0f : -1.0f);
    SetHeight(height < 0 ? 0 : height);
    return height >= 0;
  }
  const float change = Vector3::Scale(offset, TargetScale()).Magnitude() / GetMaxHorizontalScale(true);
  const float radius = Radius() + change * (Vector3::Dot(offset, normal) >= 0 ? 1.0f : -1.0f);
  SetRadius(radius < 0 ? 0 : radius);
  return radius >= 0;
}

void CapsuleGizmo::OnCommandBufferRefresh(IQvECamera* camera) {
  BaseGizmo::OnCommandBufferRefresh(camera);
  if (!Target) return;
  VornEngine::CommandBuffer& buffer = *camera->CommandBuffer();
  const Vector3 center = Target->TransformPoint(Center());
  const VornEngine::Quaternion rotation = Target->Rotation();
  GizmoUtility::DrawCubeHandles(buffer, center, rotation, GetHandlesScale(true), &HandleProperties());
  GizmoUtility::DrawWireCapsule(buffer, Axis(), GetHeight(), Radius(), center, rotation,
                                Vector3::one * GetMaxHorizontalScale(true), &LineProperties());
  if (IsDragging()) {
    GizmoUtility::DrawSelection(buffer, HandlesTransform().MultiplyPoint(HandlesPositions()[DragIndex()]), rotation,
                                Target->LossyScale(), &SelectionProperties());
  }
}

}  // namespace Arbelt::QvCommon
