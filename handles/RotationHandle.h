#pragma once
// The handle that turns the selected objects: about one of its axis rings, about the viewing axis (the outer
// ring) or freely (inside the ball). Pointer movement turns into degrees; unit snapping turns in steps of
// GridSize; a toast reports the angle. Objects exposed to the editor keep readable Euler angles: the angle turned
// is accumulated and written as start plus accumulated, so values beyond 360 degrees survive.

#include <memory>
#include <vector>

#include "core/ExposeToEditor.h"
#include "handles/BaseHandle.h"
#include "handles/QvHDrawingSettings.h"
#include "platform/engine/Matrix4x4.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"

namespace Arbelt::QvHandles {

class RotationHandle : public BaseHandle {
 public:
  // ---- Settings ----
  // Degrees.
  float GridSize = 15;
  // Degrees per pointer pixel.
  float XSpeed = 0.5f;
  float YSpeed = 0.5f;

  // ---- BaseHandle ----
  QvCommon::RuntimeTool Tool() const override { return QvCommon::RuntimeTool::Rotate; }
  float CurrentGridUnitSize() const override { return GridSize; }
  void SetSharedLockObject(std::shared_ptr<QvCommon::LockObject> value) override;
  void SetCurrentMode(Mode mode) override;
  void SetTargets(const TransformArray& targets) override;
  RuntimeHandleAxis HitTest(float& distance) override;
  // The model also turns with the target, relative to the starting orientation.
  void SyncModelTransform() override;

  // ---- Orientation ----
  // The orientation taken for Global pivot rotation, else the identity.
  VornEngine::Quaternion StartingRotation() const;
  VornEngine::Quaternion StartingRotationInv() const;
  VornEngine::Quaternion TargetRotation() const;

 protected:
  // ---- BaseHandle hooks ----
  void OnStartOverride() override;
  void OnEnableOverride() override;
  void UpdateOverride() override;
  bool OnBeginDrag() override;
  void OnDrag() override;
  void OnDrop() override;
  void OnPivotRotationChanged() override;
  void RefreshCommandBuffer(QvCommon::IQvECamera* camera) override;

 private:
  void UpdateMatricesAndRotations(bool force);
  void FillSettings();
  // Takes the exposed targets' local rotation changes since the last call into their accumulated angles.
  void AccumulateEuler();
  void Report(const VornEngine::Quaternion& turn, float unit);

  float m_deltaX = 0;
  float m_deltaY = 0;
  VornEngine::Vector2 m_prevPointer{};
  VornEngine::Quaternion m_targetInverse = VornEngine::Quaternion::identity;
  VornEngine::Matrix4x4 m_targetInverseMatrix = VornEngine::Matrix4x4::zero;
  VornEngine::Vector3 m_startingRotationAxis = VornEngine::Vector3::zero;
  VornEngine::Quaternion m_targetRotation = VornEngine::Quaternion::identity;
  VornEngine::Quaternion m_startingRotation = VornEngine::Quaternion::identity;
  VornEngine::Quaternion m_startinRotationInv = VornEngine::Quaternion::identity;
  std::vector<VornEngine::Vector3> m_accumulatedEuler;
  std::vector<VornEngine::Vector3> m_startingEuler;
  std::vector<VornEngine::Quaternion> m_localRotationsBuffer;
  std::vector<VornEngine::Ref<QvCommon::ExposeToEditor>> m_exposedTargets;
  bool m_forceScreenRotationMode = false;
  VornEngine::Vector3 totalRotation = VornEngine::Vector3::zero;
  QvHDrawingSettings m_settings;
};

}  // namespace Arbelt::QvHandles
