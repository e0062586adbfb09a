#pragma once
// A cone with its apex at the target and its base at Height along the target's +Z: one handle on the base centre
// changes the height, four on the rim change the radius. No lower limit is applied to either.

#include <vector>

#include "platform/engine/Vector3.h"
#include "scene_view/BaseGizmo.h"

namespace Arbelt::QvCommon {

class ConeGizmo : public BaseGizmo {
 public:
  // ---- Values ----
  virtual float Radius() const = 0;
  virtual void SetRadius(float value) = 0;
  virtual float Height() const = 0;
  virtual void SetHeight(float value) = 0;
  // The handle scale: the radius, at least 0.001, across the axis and 1 along it.
  VornEngine::Vector3 Scale() const;

  // ---- Handles ----
  VornEngine::Matrix4x4 HandlesTransform() const override;
  const std::vector<VornEngine::Vector3>& HandlesPositions() const override { return m_coneHandlesPositions; }
  const std::vector<VornEngine::Vector3>& HandlesNormals() const override { return m_coneHandesNormals; }

 protected:
  void AwakeOverride() override;
  // The height handle sits on the rim handles of a cone without radius: only the rim can be picked then.
  bool HitOverride(int index, const VornEngine::Vector3& vertex, const VornEngine::Vector3& normal) override;
  bool OnDrag(int index, const VornEngine::Vector3& offset) override;
  void OnCommandBufferRefresh(IQvECamera* camera) override;

 private:
  std::vector<VornEngine::Vector3> m_coneHandlesPositions;
  std::vector<VornEngine::Vector3> m_coneHandesNormals;
};

}  // namespace Arbelt::QvCommon
