#pragma once
// The handle that scales the selected objects: along one axis (all three with IsUniform) by the length of the
// pointer's movement in handle units, or uniformly from the centre cube by the pointer's movement on screen. Each
// target's local scale is its scale when the drag began times a running factor, rounded to the unit when unit
// snapping, never below MinScale. Locked axes keep their factor in every kind of drag.

#include <memory>
#include <vector>

#include "handles/BaseHandle.h"
#include "handles/QvHDrawingSettings.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Matrix4x4.h"
#include "platform/engine/Vector3.h"

namespace Arbelt::QvHandles {

class ScaleHandle : public BaseHandle {
 public:
  // ---- Settings ----
  // Kept for scenes that set it; the scale handle does not read it.
  bool AbsoluteGrid = false;
  float GridSize = 0.1f;
  VornEngine::Vector3 MinScale{VornEngine::Mathf::MinValue, VornEngine::Mathf::MinValue,
                               VornEngine::Mathf::MinValue};

  // ---- BaseHandle ----
  QvCommon::RuntimeTool Tool() const override { return QvCommon::RuntimeTool::Scale; }
  float SizeOfGrid() const override { return GridSize; }
  void SetSizeOfGrid(float value) override { GridSize = value; }
  float CurrentGridUnitSize() const override { return SizeOfGrid(); }
  void SetSharedLockObject(std::shared_ptr<QvCommon::LockObject> value) override;
  void SetCurrentMode(Mode mode) override;
  RuntimeHandleAxis HitTest(float& distance) override;

  // ---- Scale ----
  bool IsUniform() const { return m_isUniform; }
  // Tells a scale model, which highlights every part of a uniform drag.
  void SetIsUniform(bool value);
  // The running factor of the current drag.
  const VornEngine::Vector3& TargetScale() const { return m_scale; }

 protected:
  // ---- BaseHandle hooks ----
  void OnStartOverride() override;
  void UpdateOverride() override;
  bool OnBeginDrag() override;
  void OnDrag() override;
  void OnDrop() override;
  void RefreshCommandBuffer(QvCommon::IQvECamera* camera) override;

 private:
  void UpdateMatrices();
  // The pivot orientation a target's scale is measured in.
  VornEngine::Quaternion ReferenceRotation(const VornEngine::Transform& target) const;
  void Apply();
  void Report();

  VornEngine::Vector3 m_prevPoint = VornEngine::Vector3::zero;
  VornEngine::Matrix4x4 m_matrix = VornEngine::Matrix4x4::zero;
  VornEngine::Matrix4x4 m_inverse = VornEngine::Matrix4x4::zero;
  VornEngine::Vector3 m_roundedScale = VornEngine::Vector3::one;
  VornEngine::Vector3 m_scale = VornEngine::Vector3::one;
  std::vector<VornEngine::Vector3> m_refScales;
  float m_screenScale = 0;
  bool m_isUniform = false;
  QvHDrawingSettings m_settings;
};

}  // namespace Arbelt::QvHandles
