#pragma once
// A capsule of a centre, radius, height (end to end) and axis around the target: two handles on its tips change
// the height, four on its waist the radius. Neither goes below 0: a step that would is clamped to 0 and refused.

#include "platform/engine/Vector3.h"
#include "scene_view/BaseGizmo.h"

namespace Arbelt::QvCommon {

class CapsuleGizmo : public BaseGizmo {
 public:
  // ---- Values ----
  virtual VornEngine::Vector3 Center() const = 0;
  virtual void SetCenter(const VornEngine::Vector3& value) = 0;
  virtual float Radius() const = 0;
  virtual void SetRadius(float value) = 0;
  virtual float Height() const = 0;
  virtual void SetHeight(float value) = 0;
  // 0 X, 1 Y, anything else Z.
  virtual int Direction() const = 0;
  virtual void SetDirection(int value) = 0;

  // ---- Handles ----
  VornEngine::Matrix4x4 HandlesTransform() const override;

  // ---- Measures (multiplyByTargetScale: in world units rather than the capsule's own) ----
  // The half height along the axis and the radius across it; components nearer 0 than 0.001 become 0.001.
  VornEngine::Vector3 GetHandlesScale(bool multiplyByTargetScale) const;
  // The larger (by absolute value) of the two world-scale components across the axis; 1 when not multiplied.
  float GetMaxHorizontalScale(bool multiplyByTargetScale) const;
  // The distance of the tip handles from the centre.
  float GetHandlesHeight(bool multiplyByTargetScale) const;
  // The height in units of the radius's scale, as the wire capsule is drawn.
  float GetHeight() const;
  // The argument with the larger absolute value, b on a tie.
  static float MaxAbs(float a, float b);

 protected:
  bool OnDrag(int index, const VornEngine::Vector3& offset) override;
  void OnCommandBufferRefresh(IQvECamera* camera) override;

 private:
  // Direction folded to 0, 1 or 2.
  int Axis() const;
};

}  // namespace Arbelt::QvCommon
