#pragma once
// What the component editor attaches to an object with a light: it keeps exactly one child gizmo that matches the
// light's current type (a cone for a spot light, a sphere of its range for a point light, a direction symbol for a
// directional light) and replaces it within a frame when the type changes. It removes itself once the light is
// gone. The child lives on the same object and in the same window.

#include "core/QvEComponent.h"
#include "platform/engine/Ref.h"
#include "platform/graphics/Light.h"
#include "platform/graphics/LightType.h"
#include "scene_view/BaseGizmo.h"

namespace Arbelt::QvCommon {

class LightGizmo : public QvEComponent {
 public:
  LightGizmo() = default;
  // The child is made for this object's own light; a copy makes its own at creation.
  LightGizmo& operator=(const LightGizmo&) = delete;

  // ---- Binding ----
  // The child follows while it has not started.
  void SetWindow(RuntimeWindow* window) override;
  // The gizmo of the light's current type; null for an area light.
  BaseGizmo* Gizmo() const { return m_gizmo.Get(); }

  // ---- Colours of the light gizmos ----
  // Lines, handles and selection as every light gizmo's Reset sets them.
  static void SetLightColors(BaseGizmo& gizmo);

 protected:
  // ---- Engine steps ----
  void AwakeOverride() override;
  void OnFirstFrame() override;
  void OnUpdate() override;
  void OnDestroyOverride() override;

 private:
  void CreateGizmo();

  VornEngine::Ref<VornEngine::Light> m_light;
  VornEngine::LightType m_lightType = VornEngine::LightType::Point;
  VornEngine::Ref<BaseGizmo> m_gizmo;
};

}  // namespace Arbelt::QvCommon
