#pragma once
// The base of every transform handle, bound to one editor window. It owns what all handles share: the targets and
// the common-centre proxy that stands for several of them, the pivot, the selected part, the begin / drag / end
// protocol with one undo step per drag, the drag planes, unit and grid snapping, the axis locks and the redraw into
// the window camera's command buffer. Subclasses supply the hit test, the drag mathematics and the drawing.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/InterfaceRef.h"
#include "core/LockObject.h"
#include "core/QvEComponent.h"
#include "core/RuntimePivotMode.h"
#include "core/RuntimePivotRotation.h"
#include "core/RuntimeTool.h"
#include "handles/BaseHandleModel.h"
#include "handles/HandrelComponent.h"
#include "handles/HandrelHitTester.h"
#include "handles/QvHDrawingSettings.h"
#include "handles/RuntimeHandleAxis.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Event.h"
#include "platform/engine/Matrix4x4.h"
#include "platform/engine/Plane.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Ray.h"
#include "platform/engine/Rect.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector3.h"

namespace Arbelt::QvCommon {
class IQvECamera;
class RuntimeTools;
}  // namespace Arbelt::QvCommon

namespace Arbelt::QvHandles {

class BaseHandle;
class BaseHandleInput;

// Raised with the handle.
using BaseHandleVornEvent = VornEngine::Event<BaseHandle*>;
using TransformArray = std::vector<VornEngine::Ref<VornEngine::Transform>>;

class BaseHandle : public QvCommon::QvEComponent {
 public:
  // Whether the view looks straight along one of the handle's axes.
  enum class Mode : std::int32_t { XYZ3D = 0, XY2D = 1, XZ2D = 2, YZ2D = 3 };

  // ---- Class-wide ----
  // Every live handle in creation order.
  static const std::vector<VornEngine::Ref<BaseHandle>>& AllHandles();
  // round(c / g) x g - c per component, halves to the even neighbour: adding it puts v on the grid.
  static VornEngine::Vector3 GetGridOffset(float gridSize, const VornEngine::Vector3& v);

  // ---- Events and switches ----
  BaseHandleVornEvent BeforeDrag;
  BaseHandleVornEvent Drag;
  BaseHandleVornEvent Drop;
  bool HightlightOnHover = true;
  bool EnableUndo = true;
  // Snapping unit in force for the current drag frame; 0 = no snapping.
  float EffectiveGridUnitSize = 0;
  // True once the current drag has moved something.
  bool HasMoved = false;
  VornEngine::Ref<HandrelHitTester> HitTester;
  VornEngine::Ref<HandrelComponent> Appearance;

  // ---- State ----
  // The virtual accessors and steps here and among the hooks below are the base's overridable surface: the editors
  // and tools that derive their own handles change one step and keep the rest of the protocol.
  virtual const VornEngine::Plane& DragPlane() const { return m_dragPlane; }
  virtual void SetDragPlane(const VornEngine::Plane& plane) { m_dragPlane = plane; }
  virtual bool IsDragging() const { return m_isDragging; }
  virtual QvCommon::RuntimeTool Tool() const { return QvCommon::RuntimeTool::Custom; }
  virtual RuntimeHandleAxis SelectedAxis() const { return m_selectedAxis; }
  // A change asks the window camera to record the handle again.
  virtual void SetSelectedAxis(RuntimeHandleAxis axis);
  virtual bool UnitSnapping() const { return m_unitSnapping; }
  virtual void SetUnitSnapping(bool value) { m_unitSnapping = value; }
  virtual bool SnapToGrid() const { return m_snapToGrid; }
  virtual void SetSnapToGrid(bool value) { m_snapToGrid = value; }
  virtual float SizeOfGrid() const { return m_sizeOfGrid; }
  virtual void SetSizeOfGrid(float value) { m_sizeOfGrid = value; }
  virtual float CurrentGridUnitSize() const { return 0; }
  virtual Mode CurrentMode() const { return m_currentMode; }
  virtual void SetCurrentMode(Mode mode) { m_currentMode = mode; }

  // ---- Locks ----
  virtual std::shared_ptr<QvCommon::LockObject> SharedLockObject() const { return m_sharedLockObject; }
  // Links the tools' global lock into the value.
  virtual void SetSharedLockObject(std::shared_ptr<QvCommon::LockObject> value);
  // A copy of the shared lock, and a copy back (null for null).
  virtual std::shared_ptr<QvCommon::LockObject> LockObject() const;
  virtual void SetLockObject(const std::shared_ptr<QvCommon::LockObject>& value);

  // ---- Pose ----
  virtual VornEngine::Vector3 Position() const;
  virtual void SetPosition(const VornEngine::Vector3& position);
  // Identity for Global, for Center with several targets, or without targets; else the first target's rotation.
  virtual VornEngine::Quaternion Rotation() const;
  virtual QvCommon::RuntimePivotMode PivotMode() const;
  virtual QvCommon::RuntimePivotRotation PivotRotation() const;
  virtual VornEngine::Vector3 CustomPivot() const;
  virtual VornEngine::Vector3 GetCenterPosition(const VornEngine::Transform* transform) const;
  virtual VornEngine::Vector3 GetCommonCenterPosition() const;

  // ---- Targets ----
  // The first of Targets, or none.
  VornEngine::Transform* Target() const;
  // The objects the handle moves: the common centre when there is one, else the filtered targets.
  virtual const TransformArray& Targets() const { return m_targets; }
  // Filters the list, evaluates the locks and builds a common centre when the pivot mode asks for one.
  virtual void SetTargets(const TransformArray& targets);
  // The list the handle moves as it is stored, and storing one as it is: filtered and its locks evaluated, without
  // building a common centre.
  virtual const TransformArray& Targets_Internal() const { return m_targets; }
  virtual void SetTargets_Internal(const TransformArray& targets);
  virtual const TransformArray& ActiveTargets() const { return m_activeTargets; }
  virtual const TransformArray& ActiveRealTargets() const { return m_activeRealTargets; }
  // The objects the user edits: those given to SetTargets while they are kept, else Targets.
  virtual const TransformArray& RealTargets() const;
  // Called after the targets' poses were changed from outside: the centre follows them.
  virtual void Refresh();
  // Called after the common centre's proxies moved (every dragging frame): each real target takes its proxy's
  // world pose and scale. Nothing without a common centre.
  virtual void RefreshCenter();
  const TransformArray& CommonCenter() const { return m_commonCenter; }

  // ---- Drag protocol ----
  virtual void BeginDrag();
  virtual void EndDrag();
  // Hover: the part under the pointer becomes the selected axis while the window is active, the pointer is over it
  // and no drag runs (none while viewing). True when the selected axis changed.
  bool TrySelectAxis();
  // The part under the pointer and a distance that ranks it; the base finds nothing (+infinity).
  virtual RuntimeHandleAxis HitTest(float& distance);

  // ---- Drag planes ----
  // Through the matrix's origin with the turned axis as normal.
  virtual VornEngine::Plane GetDragPlane(const VornEngine::Matrix4x4& matrix, const VornEngine::Vector3& axis) const;
  // Through the handle facing the camera; towards the camera when the turned axis looks straight at it.
  virtual VornEngine::Plane GetDragPlane(const VornEngine::Vector3& axis) const;
  // Where the ray meets DragPlane (or the plane given); false, and the zero point, when it does not.
  virtual bool GetPointOnDragPlane(const VornEngine::Ray& ray, VornEngine::Vector3& point) const;
  virtual bool GetPointOnDragPlane(const VornEngine::Plane& plane, const VornEngine::Ray& ray,
                                   VornEngine::Vector3& point) const;

  // ---- Input ----
  BaseHandleInput* Input() const { return m_input.Get(); }

  // ---- Model ----
  // A 3D model of the handle drawn instead of the handle's own command-buffer drawing. Set before the handle's
  // creation step it is a template: the handle makes its own copy of it.
  VornEngine::Ref<BaseHandleModel> Model;
  // Binds the model to this handle (appearance, window, size, margin, locks, shown with the handle) and makes it
  // Model; none goes back to the handle's own drawing.
  virtual void SetModel(BaseHandleModel* model);
  // The model at Position and Rotation, sized to keep its size in pixels.
  virtual void SyncModelTransform();

 protected:
  BaseHandle() = default;

  // ---- Engine steps ----
  void AwakeOverride() override;
  void OnFirstFrame() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroyOverride() override;
  void OnUpdate() override;
  void OnLateUpdate() override;
  void OnWindowDeactivated() override;
  void OnParentChanged() override;

  // ---- Hooks for subclasses ----
  virtual void UpdateOverride();
  virtual bool OnBeginDrag();
  virtual void OnDrag() {}
  virtual void OnDrop() {}
  virtual void OnStartOverride() {}
  virtual void OnEnableOverride() {}
  virtual void OnDisableOverride() {}
  // Tool changes end a drag.
  virtual void OnRuntimeToolChanged();
  virtual void OnPivotModeChanged();
  virtual void OnPivotRotationChanged();
  virtual void OnLockAxesChanged();
  // After the handle's parent changed and the model followed it.
  virtual void OnTransformParentChangedOverride() {}
  // Each drag is two undo groups: the targets' poses when it begins and when it ends.
  virtual void BeginRecordTransform();
  virtual void EndRecordTransform();
  // After an undo or redo: a common centre is rebuilt at the restored poses.
  virtual void OnUndoCompleted();
  virtual void OnRedoCompleted();
  // The window camera asks for the handle's drawing; nothing without a target.
  virtual void OnCommandBufferRefresh(QvCommon::IQvECamera* camera);
  virtual void RefreshCommandBuffer(QvCommon::IQvECamera* /*camera*/) {}
  // The move and scale handles' view-mode test.
  void UpdateCurrentMode();
  // Subclasses lock the axis that faces the viewer in 2D modes: the lock handed on is then a copy of the assigned
  // one (a new one for none) with the mode's extra locks; in XYZ3D the assigned one itself.
  using ModeLocks = void (*)(QvCommon::LockObject& lock, Mode mode);
  void AssignLockObject(std::shared_ptr<QvCommon::LockObject> assigned, ModeLocks addLocks);
  // The lock object as it was assigned, without the mode's extra locks: what a rebuild hands back, so that those
  // locks keep following the view.
  std::shared_ptr<QvCommon::LockObject> OwnLockObject() const;
  // Asks the window camera to record again; false without one.
  bool TryRefreshCommandBuffer();
  // The window camera, its rendering-layer camera (set on the first frame), its pointer ray and the tools;
  // null-safe.
  VornEngine::Camera* WindowCamera() const;
  QvCommon::IQvECamera* RenderingCamera() const { return m_qveCamera.Get(); }
  bool PointerRay(VornEngine::Ray& ray) const;
  QvCommon::RuntimeTools* Tools() const;
  // The handle object's own world position (Position without any offset).
  VornEngine::Vector3 HandleObjectPosition() const;
  bool IsPointerOverWindow() const;
  // What a draw or a hit test of this handle reads: the place and turn given, the selected axis and the locks.
  void FillDrawingSettings(QvHDrawingSettings& settings, const VornEngine::Vector3& position,
                           const VornEngine::Quaternion& rotation) const;
  // The handle's frame at Position and Rotation, its z mirrored when the appearance inverts the z axis.
  VornEngine::Matrix4x4 HandleMatrix() const;
  // Whether Model is a template outside the scene, which the handle never changes.
  bool ModelIsTemplate() const;
  // The model's scale from the screen scale at the handle, divided by the handle's own world scale.
  void SyncScale();

 private:
  // ---- Model ----
  // Instantiates the template set before the creation step and makes the copy the model.
  void InstantiateModelTemplate();

  // ---- Targets ----
  // Drops gone, unsaved and repeated entries (stored back) and answers the kept objects minus their descendants.
  static TransformArray Filter(TransformArray& list);
  void DestroyCommonCenter(bool immediately);
  void CopyCenterToOtherHandles();
  bool HasCommonCenterMode(std::size_t count) const;

  // ---- Undo ----
  void RefreshCollider(VornEngine::Transform* transform);
  VornEngine::Routine RefreshColliderNextFrame(VornEngine::Ref<VornEngine::Transform> transform);
  void RetargetAfterUndoOrRedo();

  // ---- Events ----
  void Subscribe();
  void Unsubscribe();
  void SubscribeToCamera();
  void UnsubscribeFromCamera();
  void ReleaseActiveTool();
  void RecordCameraState();
  bool CameraChanged() const;

  // ---- Fields ----
  QvCommon::InterfaceRef<QvCommon::IQvECamera> m_qveCamera;
  VornEngine::Vector3 m_prevScale = VornEngine::Vector3::zero;
  VornEngine::Vector3 m_prevCamPosition = VornEngine::Vector3::zero;
  VornEngine::Quaternion m_prevCamRotation{0, 0, 0, 0};
  bool m_prevCamOrthographic = false;
  float m_prevCamOrthographicsSize = 0;
  VornEngine::Rect m_prevCamRect{};
  bool m_refreshOnCameraChanged = true;
  RuntimeHandleAxis m_selectedAxis = RuntimeHandleAxis::None;
  bool m_isDragging = false;
  VornEngine::Plane m_dragPlane;
  bool m_unitSnapping = false;
  bool m_snapToGrid = false;
  float m_sizeOfGrid = 0;
  std::shared_ptr<QvCommon::LockObject> m_sharedLockObject;
  std::shared_ptr<QvCommon::LockObject> m_assignedLockObject;
  ModeLocks m_modeLocks = nullptr;
  Mode m_currentMode = Mode::XYZ3D;
  TransformArray m_activeTargets;
  TransformArray m_activeRealTargets;
  std::optional<TransformArray> m_realTargets;
  TransformArray m_commonCenter;
  TransformArray m_commonCenterTarget;
  VornEngine::Ref<BaseHandleInput> m_input;
  TransformArray m_targets;
  VornEngine::ScopedConnection m_cameraConnection;
  std::vector<VornEngine::ScopedConnection> m_connections;
};

}  // namespace Arbelt::QvHandles
