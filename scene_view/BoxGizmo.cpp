/*
 * Draws and edits a box through the virtual Bounds and SetBounds, so a subclass only has to map
 * these to its component. HandlesTransform places the handles on the box, OnDrag turns a local
 * offset into a new box, and OnCommandBufferRefresh reads the box afresh at each redraw.
 */
#include "scene_view/BoxGizmo.h"

#include "platform/engine/Transform.h"
#include "platform/graphics/CommandBuffer.h"
#include "scene_view/GizmoUtility.h"
#include "scene_view/base/IQvECamera.h"

namespace Arbelt::QvCommon {

using VornEngine::Matrix4x4;
using VornEngine::Vector3;

VornEngine::Bounds BoxGizmo::Bounds() const { return {Vector3::zero, Vector3::one}; }

void BoxGizmo::SetBounds(const VornEngine::Bounds&) {}

Matrix4x4 BoxGizmo::HandlesTransform() const {
  if (!Target) return Matrix4x4::identity;
  const VornEngine::Bounds box = Bounds();
  return Matrix4x4::TRS(Target->TransformPoint(box.center), Target->Rotation(),
                        Vector3::Scale(box.extents, Target->LossyScale()));
}

bool BoxGizmo::OnDrag(int index, const Vector3& offset) {
  VornEngine::Bounds box = Bounds();
  const Vector3 half = offset * 0.5f;
  box.center += half;
  // Moving the centre by half the offset and growing by the same half keeps the opposite face in
  // place. With centre 0, extent 1, handle (1, 0, 0) and offset 0.4 along x, the centre becomes
  // 0.2 and the extent 1.2, so the faces lie at -1 and 1.4.
  box.extents += Vector3::Scale(half, HandlesPositions()[index]);
  SetBounds(box);
  return true;
}

void BoxGizmo::OnCommandBufferRefresh(IQvECamera* camera) {
  BaseGizmo::OnCommandBufferRefresh(camera);
  if (!Target) return;
  VornEngine::CommandBuffer& buffer = *camera->CommandBuffer();
  const VornEngine::Bounds box = Bounds();
  const Vector3 center = Target->TransformPoint(box.center);
  const VornEngine::Quaternion rotation = Target->Rotation();
  const Vector3 parentScale = Target->Parent() ? Target->Parent()->LossyScale() : Vector3::one;
  const Vector3 handlesScale = Vector3::Scale(box.extents, Vector3::Scale(Target->LocalScale(), parentScale));
  GizmoUtility::DrawCubeHandles(buffer, center, rotation, handlesScale, &HandleProperties());
  GizmoUtility::DrawWireCube(buffer, box, center, rotation, Target->LossyScale(), &LineProperties());
  // DragIndex starts at -1, so it is used as an index only during a drag.
  if (IsDragging()) {
    const Vector3 handle = box.center + Vector3::Scale(HandlesPositions()[DragIndex()], box.extents);
    GizmoUtility::DrawSelection(buffer, Target->TransformPoint(handle), rotation, Target->LossyScale(),
                                &SelectionProperties());
  }
}

}  // namespace Arbelt::QvCommon
