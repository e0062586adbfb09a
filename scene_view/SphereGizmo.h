#pragma once
// A sphere of a centre and a radius around the target, with the six box handles on its surface. Offsets reach
// OnDrag in units of the sphere's own radius scale, so a handle dragged outwards by one unit grows the radius by
// one. The radius never goes below 0: a step that would is clamped to 0 and refused.

#include "platform/engine/Vector3.h"
#include "scene_view/BaseGizmo.h"

namespace Arbelt::QvCommon {

class SphereGizmo : public BaseGizmo {
 public:
  // ---- Values ----
  virtual VornEngine::Vector3 Center() const = 0;
  virtual void SetCenter(const VornEngine::Vector3& value) = 0;
  virtual float Radius() const = 0;
  virtual void SetRadius(float value) = 0;

  // ---- Handles ----
  VornEngine::Matrix4x4 HandlesTransform() const override;
  VornEngine::Matrix4x4 HandlesTransformInverse() const override;

 protected:
  // The outline depends on the camera: the sphere redraws when it moves.
  void AwakeOverride() override;
  bool OnDrag(int index, const VornEngine::Vector3& offset) override;
  void OnCommandBufferRefresh(IQvECamera* camera) override;

  // The largest absolute component of the target's world scale.
  float MaxTargetScale() const;
};

}  // namespace Arbelt::QvCommon
