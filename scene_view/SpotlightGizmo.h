#pragma once
// The gizmo of a spot light: a cone with its apex at the light and its base at the range along the light's forward
// direction, as wide as the spot angle makes it. The base centre handle changes the range, the four rim handles the
// base radius and with it the spot angle. One drag is one undo step of the range and the spot angle.

#include "platform/engine/Ref.h"
#include "platform/graphics/Light.h"
#include "scene_view/ConeGizmo.h"

namespace Arbelt::QvCommon {

class SpotlightGizmo : public ConeGizmo {
 public:
  // ---- Edited light ----
  // Found on the gizmo's object at creation.
  VornEngine::Light* Light() const { return m_light.Get(); }

  // ---- ConeGizmo values (0 without a light, whose writes are ignored) ----
  // range × tan(spot angle / 2).
  float Radius() const override;
  // Sets the spot angle to 2 × atan2(radius, range), in degrees.
  void SetRadius(float value) override;
  // The range.
  float Height() const override;
  void SetHeight(float value) override;
  void Reset() override;

 protected:
  void AwakeOverride() override;
  void BeginRecord() override;
  void EndRecord() override;

 private:
  VornEngine::Ref<VornEngine::Light> m_light;
};

}  // namespace Arbelt::QvCommon
