/*
 * Keeps one gizmo component in step with the type of the light beside it. AwakeOverride caches the
 * light and its type and builds the first gizmo; OnUpdate compares types and calls CreateGizmo
 * again only on a difference. The window reaches the gizmo at creation, on the first frame and
 * through SetWindow.
 */
#include "scene_view/LightGizmo.h"

#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "scene_view/DirectionalLightGizmo.h"
#include "scene_view/PointLightGizmo.h"
#include "scene_view/SpotlightGizmo.h"

namespace Arbelt::QvCommon {

void LightGizmo::SetLightColors(BaseGizmo& gizmo) {
  gizmo.LineColor = {1, 1, 0.5f, 0.5f};
  gizmo.HandlesColor = {1, 1, 0.35f, 0.95f};
  gizmo.SelectionColor = {1, 1, 0, 1};
}

void LightGizmo::SetWindow(RuntimeWindow* window) {
  QvEComponent::SetWindow(window);
  // A gizmo that has started keeps the window it has.
  if (BaseGizmo* gizmo = m_gizmo.Get(); gizmo && !gizmo->IsStarted()) gizmo->SetWindow(window);
}

void LightGizmo::AwakeOverride() {
  m_light = GetComponent<VornEngine::Light>();
  if (!m_light) {
    VornEngine::Object::Destroy(this);
    return;
  }
  m_lightType = m_light->Type();
  CreateGizmo();
}

void LightGizmo::OnFirstFrame() {
  QvEComponent::OnFirstFrame();
  if (BaseGizmo* gizmo = m_gizmo.Get()) gizmo->SetWindow(Window());
}

void LightGizmo::OnUpdate() {
  // The light can be removed after creation, so it is tested before its type is read.
  if (!m_light) {
    VornEngine::Object::Destroy(this);
    return;
  }
  if (m_light->Type() == m_lightType) return;
  m_lightType = m_light->Type();
  CreateGizmo();
}

void LightGizmo::OnDestroyOverride() {
  if (m_gizmo) VornEngine::Object::Destroy(m_gizmo.Get());
}

void LightGizmo::CreateGizmo() {
  if (m_gizmo) VornEngine::Object::Destroy(m_gizmo.Get());
  // Cleared here so that the default case below, which returns early, leaves no reference to the
  // destroyed gizmo.
  m_gizmo = nullptr;
  VornEngine::SceneObject* object = SceneObject();
  BaseGizmo* gizmo = nullptr;
  switch (m_lightType) {
    case VornEngine::LightType::Spot:
      gizmo = object->AddComponent<SpotlightGizmo>();
      break;
    case VornEngine::LightType::Directional:
      gizmo = object->AddComponent<DirectionalLightGizmo>();
      break;
    case VornEngine::LightType::Point:
      gizmo = object->AddComponent<PointLightGizmo>();
      break;
    default:
      return;
  }
  m_gizmo = gizmo;
  gizmo->Reset();
  gizmo->SetWindow(Window());
}

}  // namespace Arbelt::QvCommon
