#pragma once
// The gizmo of a point light: a sphere of the light's range about the light; dragging any of its six handles
// changes the range, never below 0. One drag is one undo step of the range.

#include "platform/engine/Ref.h"
#include "platform/graphics/Light.h"
#include "scene_view/SphereGizmo.h"

namespace Arbelt::QvCommon {

class PointLightGizmo : public SphereGizmo {
 public:
  // ---- Edited light ----
  // Found on the gizmo's object at creation.
  VornEngine::Light* Light() const { return m_light.Get(); }

  // ---- SphereGizmo values ----
  // Always the light's position: writes are ignored.
  VornEngine::Vector3 Center() const override { return VornEngine::Vector3::zero; }
  void SetCenter(const VornEngine::Vector3&) override {}
  // The light's range; 0 without a light, whose writes are ignored.
  float Radius() const override;
  void SetRadius(float value) override;
  void Reset() override;

 protected:
  void AwakeOverride() override;
  void BeginRecord() override;
  void EndRecord() override;

 private:
  VornEngine::Ref<VornEngine::Light> m_light;
};

}  // namespace Arbelt::QvCommon
