/*
 * Draws a cone and edits it through five handles whose positions and normals replace the base's
 * default set. Handle 0 sits on the base centre and drives the height, the others sit on the rim
 * and drive the radius. HandlesTransform puts the origin on the base centre, so handle positions
 * are relative to the base and not to the apex.
 */
#include "scene_view/ConeGizmo.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Mathf.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/CommandBuffer.h"
#include "scene_view/GizmoUtility.h"
#include "scene_view/base/IQvECamera.h"

namespace Arbelt::QvCommon {

using VornEngine::Matrix4x4;
using VornEngine::Vector3;

Vector3 ConeGizmo::Scale() const {
  // A radius of -2 gives 2 and a radius of 0 gives 0.001, so the handle matrix keeps some width.
  const float r = std::max(std::fabs(Radius()), 0.001f);
  return {r, r, 1};
}

void ConeGizmo::AwakeOverride() {
  BaseGizmo::AwakeOverride();
  m_coneHandlesPositions = GizmoUtility::GetConeHandlesPositions();
  m_coneHandesNormals = GizmoUtility::GetConeHandlesNormals();
}

Matrix4x4 ConeGizmo::HandlesTransform() const {
  if (!Target) return Matrix4x4::identity;
  return Matrix4x4::TRS(Target->TransformPoint(Vector3::forward * Height()), Target->Rotation(), Scale());
}

bool ConeGizmo::HitOverride(int index, const Vector3&, const Vector3&) {
  return index != 0 || std::fabs(Radius()) >= 0.0001f;
}

bool ConeGizmo::OnDrag(int index, const Vector3& offset) {
  // The offset's length, signed by whether it runs with or against the handle's normal: 0.2
  // against it gives -0.2.
  const float d = offset.Magnitude() *
                  VornEngine::Mathf::Sign(Vector3::Dot(offset.Normalized(), HandlesNormals()[index]));
  if (index == 0) {
    SetHeight(Height() + d);
  } else {
    SetRadius(Radius() + d);
  }
  return true;
}

void ConeGizmo::OnCommandBufferRefresh(IQvECamera* camera) {
  BaseGizmo::OnCommandBufferRefresh(camera);
  if (!Target) return;
  VornEngine::CommandBuffer& buffer = *camera->CommandBuffer();
  const VornEngine::Quaternion rotation = Target->Rotation();
  const Vector3 base = Vector3::forward * Height();
  const Vector3 scale = Scale();
  GizmoUtility::DrawConeHandles(buffer, Target->TransformPoint(base), rotation, scale, &HandleProperties());
  GizmoUtility::DrawWireCone(buffer, Height(), Radius(), Target->Position(), rotation, Vector3::one,
                             &LineProperties());
  if (IsDragging()) {
    GizmoUtility::DrawSelection(buffer,
                                Target->TransformPoint(base + Vector3::Scale(HandlesPositions()[DragIndex()], scale)),
                                rotation, scale, &SelectionProperties());
  }
}

}  // namespace Arbelt::QvCommon
