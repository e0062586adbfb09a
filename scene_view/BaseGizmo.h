#pragma once
// The base of the component gizmos: wire lines and screen-facing square handles of one target, drawn into the
// command buffer of the window camera's editor layer. A handle is dragged on a plane facing the camera; the
// movement, in the space HandlesTransformInverse gives, projected on the handle's normal and optionally snapped
// to the grid, goes to OnDrag, and each drag becomes one undo group of the values the subclass notes. The drawing
// is redone when the gizmo's object moves, after undo and redo, after any gizmo's drop and, when asked, when the
// camera moves. A BaseGizmoInput on the same object turns the pointer into BeginDrag and EndDrag.

#include <span>
#include <string_view>
#include <typeindex>
#include <vector>

#include "core/InterfaceRef.h"
#include "core/QvEComponent.h"
#include "platform/engine/Color.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Matrix4x4.h"
#include "platform/engine/Plane.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/graphics/CameraEvent.h"
#include "platform/graphics/MaterialPropertyBlock.h"
#include "platform/input/KeyCode.h"

namespace VornEngine {
class Camera;
class Object;
class Transform;
}  // namespace VornEngine

namespace Reflection {
class MemberInfo;
}  // namespace Reflection

namespace Arbelt::QvCommon {

class IQvECamera;

class BaseGizmo : public QvEComponent {
 public:
  // ---- Settings (set before the first frame) ----
  // Step of unit snapping.
  float GridSize = 1;
  VornEngine::Color LineColor{0, 1, 0, 0.75f};
  VornEngine::Color HandlesColor{0, 1, 0, 0.75f};
  // The marker of the dragged handle.
  VornEngine::Color SelectionColor{1, 1, 0, 1};
  bool EnableUndo = true;
  // Held, it snaps the drag to GridSize.
  VornEngine::KeyCode UnitSnapKey = VornEngine::KeyCode::LeftControl;
  // Pick radius of a handle in screen pixels, before GizmoUtility::HandleScale.
  float SelectionMargin = 10;
  // The transform whose shape is edited; the gizmo's own when still unset at the first frame.
  VornEngine::Ref<VornEngine::Transform> Target;

  // ---- Cameras ----
  // The window's camera when the gizmo has a window, else the main camera.
  VornEngine::Camera* SceneCamera() const;
  // The editor layer the gizmo draws into; null when it found none.
  IQvECamera* QvECamera() const { return m_qveCamera.Get(); }

  // ---- Handles ----
  // Handle space to world space. Base: identity.
  virtual VornEngine::Matrix4x4 HandlesTransform() const;
  // A world offset into the space OnDrag receives it in. Base: the target's local space.
  virtual VornEngine::Matrix4x4 HandlesTransformInverse() const;
  virtual const std::vector<VornEngine::Vector3>& HandlesPositions() const { return m_handlesPositions; }
  virtual const std::vector<VornEngine::Vector3>& HandlesNormals() const { return m_handlesNormals; }
  // Where a command buffer made for the gizmo runs. Base: after the opaque image effects.
  virtual VornEngine::CameraEvent CameraEvent() const;
  // True: never use the window's graphics layer.
  virtual bool ForceCreateCamera() const { return false; }

  // ---- State ----
  int DragIndex() const { return m_dragIndex; }
  bool IsDragging() const { return m_isDragging; }
  bool RefreshOnCameraChanged() const { return m_refreshOnCameraChanged; }
  void SetRefreshOnCameraChanged(bool value) { m_refreshOnCameraChanged = value; }
  VornEngine::MaterialPropertyBlock& LineProperties() { return m_lineProperties; }
  VornEngine::MaterialPropertyBlock& HandleProperties() { return m_handleProperties; }
  VornEngine::MaterialPropertyBlock& SelectionProperties() { return m_selectionProperties; }

  // ---- Dragging (called by BaseGizmoInput) ----
  void BeginDrag();
  void EndDrag();

  // ---- Picking and the drag plane ----
  // The handle nearest to the pointer (screen pixels) within the margin, -1 for none; ties keep the earlier one.
  int Hit(const VornEngine::Vector2& pointer, const std::vector<VornEngine::Vector3>& positions,
          const std::vector<VornEngine::Vector3>& normals);
  // Facing the camera from the dragged handle, through the origin of the handles transform captured at the press.
  VornEngine::Plane GetDragPlane() const;
  // The camera ray through the screen point against the stored drag plane; false and zero when it misses.
  bool GetPointOnDragPlane(const VornEngine::Vector2& screenPoint, VornEngine::Vector3& point) const;
  bool GetPointOnDragPlane(const VornEngine::Plane& plane, const VornEngine::Vector2& screenPoint,
                           VornEngine::Vector3& point) const;

  // ---- Set-up by the component editor ----
  // Replaces the colours with the subclass's own. Base: nothing.
  virtual void Reset() {}

 protected:
  // ---- Engine steps ----
  // The gizmo's creation step: default handles and property blocks exist before it runs.
  void AwakeOverride() override;
  void OnFirstFrame() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;
  void OnLateUpdate() override;
  void OnDestroyOverride() override;

  // ---- Subclass hooks ----
  // Note (BeginRecord) and record (EndRecord) the component's values for undo. Base: nothing.
  virtual void BeginRecord() {}
  virtual void EndRecord() {}
  // May the drag of this handle start. Base: true.
  virtual bool OnBeginDrag(int index);
  // Apply the offset; false refuses it and the drag point does not advance. Base: true.
  virtual bool OnDrag(int index, const VornEngine::Vector3& offset);
  // After a drag. Base: every gizmo in the scene redraws.
  virtual void OnDrop();
  // Sets "_Color" of the three blocks; subclasses call it first, then record into camera->CommandBuffer().
  virtual void OnCommandBufferRefresh(IQvECamera* camera);
  // May this handle be picked (handle-space position, world normal). Base: true.
  virtual bool HitOverride(int index, const VornEngine::Vector3& vertex, const VornEngine::Vector3& normal);
  virtual void StartOverride() {}
  virtual void EnabledOverride() {}
  virtual void DisabledOverride() {}
  virtual void UpdateOverride() {}
  virtual void BeginRecordOverride() {}
  virtual void EndRecordOverride() {}

  // ---- Helpers for subclasses ----
  // Re-records the drawing camera's buffer; nothing without one.
  void RefreshCommandBuffer();
  // The target's world scale, (1, 1, 1) without a target.
  VornEngine::Vector3 TargetScale() const;
  // Value records of one registered member of the target; nothing without an editor, undo service or member.
  void BeginRecordValue(VornEngine::Object* target, const ::Reflection::MemberInfo* member);
  void EndRecordValue(VornEngine::Object* target, const ::Reflection::MemberInfo* member);
  // The same for the named members of the target's type, in the order given.
  void BeginRecordValues(VornEngine::Object* target, std::type_index type, std::span<const std::string_view> members);
  void EndRecordValues(VornEngine::Object* target, std::type_index type, std::span<const std::string_view> members);
  // A registered field or property of the type, null when the registry has none of that name.
  static const ::Reflection::MemberInfo* FindMember(std::type_index type, std::string_view name);

 private:
  // ---- Steps ----
  void FindCamera();
  void SubscribeToCamera();
  void UnsubscribeFromCamera();
  void SubscribeToUndo();
  void UnsubscribeFromUndo();
  bool CanBeginDrag() const;
  void DragStep();
  void RecordTransform();
  void RecordCamera();
  VornEngine::Vector2 PointerScreenPoint() const;
  bool IsUnitSnapping() const;

  VornEngine::MaterialPropertyBlock m_lineProperties;
  VornEngine::MaterialPropertyBlock m_handleProperties;
  VornEngine::MaterialPropertyBlock m_selectionProperties;
  bool m_isDragging = false;
  int m_dragIndex = -1;
  VornEngine::Plane m_dragPlane;
  VornEngine::Vector3 m_prevPoint;
  VornEngine::Vector3 m_normal;
  VornEngine::Vector3 m_prevPosition;
  VornEngine::Quaternion m_prevRotation;
  VornEngine::Vector3 m_prevScale;
  VornEngine::Vector3 m_prevCamPosition;
  VornEngine::Quaternion m_prevCamRotation;
  bool m_prevOrthographic = false;
  bool m_refreshOnCameraChanged = false;
  std::vector<VornEngine::Vector3> m_handlesNormals;
  std::vector<VornEngine::Vector3> m_handlesPositions;
  VornEngine::Matrix4x4 m_handlesTransform;
  VornEngine::Matrix4x4 m_handlesInverseTransform;
  InterfaceRef<IQvECamera> m_qveCamera;
  VornEngine::ScopedConnection m_commandBufferRefresh;
  VornEngine::ScopedConnection m_undoStateChanged;
  VornEngine::ScopedConnection m_undoCompleted;
  VornEngine::ScopedConnection m_redoCompleted;
};

}  // namespace Arbelt::QvCommon
