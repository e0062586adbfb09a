#pragma once
// The handle that moves the selected objects: along one axis, in one of the three planes or freely, with unit
// steps (taken once the pointer has gone two thirds of a unit), optional absolute grid snapping, a guard against
// dragging beyond the far plane and a toast that reports the distance moved. In 2D views the axis that faces the
// viewer is locked. In snap mode a drag begins only on the handle's centre, the grab point jumps to the vertex or
// box corner of the selection nearest the pointer and the drag drops it onto one of another object.

#include <memory>
#include <vector>

#include "handles/BaseHandle.h"
#include "handles/QvHDrawingSettings.h"
#include "platform/engine/Bounds.h"
#include "platform/engine/Matrix4x4.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"

namespace Arbelt::QvCommon {
class ExposeToEditor;
}

namespace Arbelt::QvHandles {

class PositionHandle : public BaseHandle {
 public:
  // ---- Settings ----
  float GridSize = 1;
  bool SnapToGround = false;

  // ---- BaseHandle ----
  QvCommon::RuntimeTool Tool() const override { return QvCommon::RuntimeTool::Move; }
  float SizeOfGrid() const override { return GridSize; }
  void SetSizeOfGrid(float value) override { GridSize = value; }
  float CurrentGridUnitSize() const override { return SizeOfGrid(); }
  void SetSharedLockObject(std::shared_ptr<QvCommon::LockObject> value) override;
  void SetCurrentMode(Mode mode) override;
  // The handle object's position plus the grab-point offset of snap mode.
  VornEngine::Vector3 Position() const override;
  void SetPosition(const VornEngine::Vector3& position) override;
  RuntimeHandleAxis HitTest(float& distance) override;

  // ---- Snap mode ----
  bool IsInVertexSnappingMode() const { return m_isInVertexSnappingMode; }
  void SetIsInVertexSnappingMode(bool value);
  // Vertex snapping held or the tools' snapping switched on.
  bool IsSnapMode() const;
  // Gathers the objects being snapped with their local bounds, and what can be snapped to in the camera's view.
  void BeginSnap();

  // ---- Ground ----
  // Drops each target onto the nearest surface below it (from the top of the view down, itself ignored); with
  // rotate its up direction turns onto the surface normal.
  static void SnapActiveTargetsToGround(const TransformArray& targets, const VornEngine::Camera& camera,
                                        bool rotate);

  // ---- Grid ----
  // Each active target onto the grid of SizeOfGrid.
  void SnapActiveTargetsToGrid();

 protected:
  // ---- BaseHandle hooks ----
  void OnEnableOverride() override;
  void OnDisableOverride() override;
  void UpdateOverride() override;
  bool OnBeginDrag() override;
  void OnDrag() override;
  void OnDrop() override;
  void RefreshCommandBuffer(QvCommon::IQvECamera* camera) override;

 private:
  void UpdateMatrices();
  void OnIsSnappingChanged();
  void Report(float unit);

  // ---- Snapping search ----
  void UpdateSnapping();
  // The active targets onto the ground, the handle object following the first.
  void DropTargetsOnGround();
  // The candidate nearest to the pointer on screen: the grab point on the selection while choosing, the point to
  // drop onto while dragging. False when there is none.
  bool FindSnapPoint(bool dragging, const VornEngine::Vector2& screen, VornEngine::Vector3& point);
  // The object under the pointer, the snap targets being kept out of the ray cast.
  VornEngine::Transform* RaycastUnderPointer();
  void ClearSnapping();

  VornEngine::Vector3 m_cursorPosition = VornEngine::Vector3::zero;
  VornEngine::Vector3 m_currentPosition = VornEngine::Vector3::zero;
  VornEngine::Vector3 m_prevPoint = VornEngine::Vector3::zero;
  VornEngine::Matrix4x4 m_matrix = VornEngine::Matrix4x4::zero;
  VornEngine::Matrix4x4 m_inverse = VornEngine::Matrix4x4::zero;
  VornEngine::Vector2 m_prevMousePosition{};
  std::vector<int> m_targetLayers;
  TransformArray m_snapTargets;
  std::vector<VornEngine::Bounds> m_snapTargetsBounds;
  std::vector<VornEngine::Ref<QvCommon::ExposeToEditor>> m_allExposedToEditor;
  bool m_isInVertexSnappingMode = false;
  VornEngine::Vector3 m_handleOffset = VornEngine::Vector3::zero;
  VornEngine::Vector3 m_initPosition = VornEngine::Vector3::zero;
  QvHDrawingSettings m_settings;
  VornEngine::ScopedConnection m_isSnappingChanged;
};

}  // namespace Arbelt::QvHandles
