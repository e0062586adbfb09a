/*
 * Keeps two camera snapshots, one per mode, and swaps them through the window's scene component
 * when the mode changes. The component is resolved from the window's container on each use rather
 * than stored. The snapshots come into being on the first frame; until then a mode change only
 * flips the flag and raises the event.
 */
#include "editor_shell/SceneSettingsComponent.h"

#include "core/IOCContainer.h"
#include "core/RuntimeWindow.h"
#include "platform/engine/SceneObject.h"
#include "scene_view/IRuntimeSceneComponent.h"

namespace Arbelt::DaRevadi {

using QvHandles::IRuntimeSceneComponent;
using Settings = SceneSettingsComponent::RuntimeSceneComponentSettings;

void Settings::ReadFrom(IRuntimeSceneComponent& component) {
  ChangeOrthographicSizeOnly = component.ChangeOrthographicSizeOnly();
  IsSceneGizmoEnabled = component.IsSceneGizmoEnabled();
  QvHandles::IScenePivot& pivot = component;
  Pivot = pivot.Pivot();
  CameraPosition = pivot.CameraPosition();
  IsOrthographic = pivot.IsOrthographic();
  OrthographicSize = pivot.OrthographicSize();
  CanRotate = component.CanRotate();
  CanFreeMove = component.CanFreeMove();
}

// Covers the same fields as ReadFrom. A field added to one has to be added to the other, or its
// value would carry over from one mode into the other.
void Settings::WriteTo(IRuntimeSceneComponent& component) const {
  component.SetChangeOrthographicSizeOnly(ChangeOrthographicSizeOnly);
  component.SetIsSceneGizmoEnabled(IsSceneGizmoEnabled);
  QvHandles::IScenePivot& pivot = component;
  pivot.SetPivot(Pivot);
  pivot.SetCameraPosition(CameraPosition);
  pivot.SetIsOrthographic(IsOrthographic);
  pivot.SetOrthographicSize(OrthographicSize);
  component.SetCanRotate(CanRotate);
  component.SetCanFreeMove(CanFreeMove);
}

QvCommon::RuntimeWindow* SceneSettingsComponent::GetDefaultWindow() {
  if (auto* own = SceneObject()->GetComponentInParent<QvCommon::RuntimeWindow>(true)) return own;
  return QvEComponent::GetDefaultWindow();
}

void SceneSettingsComponent::AwakeOverride() {
  Window()->IOCContainer().RegisterFallback<ISceneSettingsComponent>(static_cast<ISceneSettingsComponent*>(this));
}

void SceneSettingsComponent::OnFirstFrame() {
  QvEComponent::OnFirstFrame();
  IRuntimeSceneComponent* component = SceneComponent();
  if (!component) return;
  // The 3D snapshot starts from the camera as the scene has it, while the 2D one starts from fixed
  // values: an orthographic view without rotation or free movement, placed 500 units from the
  // pivot along negative z.
  m_3DSettings = std::make_unique<Settings>(*component);
  m_2DSettings = std::make_unique<Settings>();
  m_2DSettings->IsSceneGizmoEnabled = false;
  m_2DSettings->ChangeOrthographicSizeOnly = true;
  m_2DSettings->Pivot = VornEngine::Vector3(0, 0, 0);
  m_2DSettings->IsOrthographic = true;
  m_2DSettings->OrthographicSize = 5.0f;
  m_2DSettings->CanRotate = false;
  m_2DSettings->CanFreeMove = false;
  m_2DSettings->CameraPosition = VornEngine::Vector3(0, 0, -500);
}

void SceneSettingsComponent::OnDestroyOverride() {
  if (QvCommon::RuntimeWindow* window = Window())
    window->IOCContainer().UnregisterFallback<ISceneSettingsComponent>(static_cast<ISceneSettingsComponent*>(this));
}

IRuntimeSceneComponent* SceneSettingsComponent::SceneComponent() const {
  QvCommon::RuntimeWindow* window = Window();
  return window ? window->IOCContainer().Resolve<IRuntimeSceneComponent>() : nullptr;
}

void SceneSettingsComponent::SetIsUserDefined(bool value) {
  // Setting the current value raises no event, so a listener that writes the same value back
  // causes no loop.
  if (m_isUserDefined == value) return;
  const bool old = m_isUserDefined;
  m_isUserDefined = value;
  m_isUserDefinedChanged.Raise(this, old, value);
}

void SceneSettingsComponent::SetIs2DMode(bool value) {
  if (m_is2DMode == value) return;
  const bool old = m_is2DMode;
  m_is2DMode = value;
  // Before the first frame, or without a scene component, there is no camera to drive.
  IRuntimeSceneComponent* component = SceneComponent();
  if (component && m_3DSettings && m_2DSettings) {
    Settings& leaving = value ? *m_3DSettings : *m_2DSettings;
    const Settings& entering = value ? *m_2DSettings : *m_3DSettings;
    // Read before write, because the component holds the only live copy of the camera.
    // SetIs2DMode(true) saves the current view as 3D and then applies the 2D one; a later false
    // saves the 2D view with any changes made to it and brings the 3D view back.
    leaving.ReadFrom(*component);
    entering.WriteTo(*component);
  }
  // Raised after the swap, so listeners find the camera already in the new mode.
  m_is2DModeChanged.Raise(this, old, value);
}

}  // namespace Arbelt::DaRevadi
