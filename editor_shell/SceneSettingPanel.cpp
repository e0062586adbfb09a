/*
 * Ties a toggle to the 2D mode of the settings component found in the window's container. Changes
 * travel both ways: the component's events update the panel and the toggle, and a user's click
 * goes back through SetIs2DMode. Updates that come from the component are written without
 * notifying, which keeps the two directions from feeding each other.
 */
#include "editor_shell/SceneSettingPanel.h"

#include "core/IOCContainer.h"
#include "platform/engine/Delegate.h"
#include "platform/engine/SceneObject.h"

namespace Arbelt::DaRevadi {

using ToggleListener = VornEngine::Delegate<void(bool)>;

void SceneSettingPanel::OnCreate() {
  QvCommon::RuntimeWindow* window = m_window.Get();
  auto* settings = window ? window->IOCContainer().Resolve<ISceneSettingsComponent>() : nullptr;
  // Without a window or a settings component nothing is connected, and the panel keeps the active
  // state it was given.
  if (!settings) return;
  m_sceneSettingsComponent = QvCommon::InterfaceRef<ISceneSettingsComponent>(settings);
  m_isUserDefinedChanged = settings->IsUserDefinedChanged().Subscribe(
      [this](ISceneSettingsComponent* sender, bool oldValue, bool newValue) {
        OnIsUserDefinedChanged(sender, oldValue, newValue);
      });
  m_is2DModeChanged = settings->Is2DModeChanged().Subscribe(
      [this](ISceneSettingsComponent* sender, bool oldValue, bool newValue) {
        OnIs2DModeChanged(sender, oldValue, newValue);
      });
  SceneObject()->SetActive(settings->IsUserDefined());
  if (VornEngine::UI::Toggle* toggle = m_2dModeToggle.Get()) toggle->SetIsOnWithoutNotify(settings->Is2DMode());
  if (VornEngine::UI::Image* border = m_border.Get()) border->SceneObject()->SetActive(SceneObject()->ActiveSelf());
  if (VornEngine::UI::Toggle* toggle = m_2dModeToggle.Get()) {
    toggle->OnValueChanged().AddListener(ToggleListener::Bind(this, &SceneSettingPanel::On2DModeValueChanged));
    // Remembered so that OnDestroy removes the listener only if OnCreate got as far as adding it.
    m_toggleConnected = true;
  }
}

void SceneSettingPanel::OnDestroy() {
  m_isUserDefinedChanged.Reset();
  m_is2DModeChanged.Reset();
  if (VornEngine::UI::Toggle* toggle = m_2dModeToggle.Get(); toggle && m_toggleConnected)
    toggle->OnValueChanged().RemoveListener(ToggleListener::Bind(this, &SceneSettingPanel::On2DModeValueChanged));
}

void SceneSettingPanel::OnIsUserDefinedChanged(ISceneSettingsComponent*, bool, bool newValue) {
  SceneObject()->SetActive(newValue);
}

void SceneSettingPanel::OnIs2DModeChanged(ISceneSettingsComponent*, bool, bool newValue) {
  // A notifying write would call On2DModeValueChanged and send the value straight back to the
  // component it came from.
  if (VornEngine::UI::Toggle* toggle = m_2dModeToggle.Get()) toggle->SetIsOnWithoutNotify(newValue);
}

void SceneSettingPanel::On2DModeValueChanged(bool value) {
  if (ISceneSettingsComponent* settings = m_sceneSettingsComponent.Get()) settings->SetIs2DMode(value);
}

}  // namespace Arbelt::DaRevadi
