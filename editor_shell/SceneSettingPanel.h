#pragma once
// The small panel of a Scene window that shows its 2D switch: shown while the window's settings component says
// the switch is offered, the toggle following and setting the component's 2D mode.

#include "core/InterfaceRef.h"
#include "core/RuntimeWindow.h"
#include "editor_shell/ISceneSettingsComponent.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"

namespace Arbelt::DaRevadi {

class SceneSettingPanel : public VornEngine::ScriptBehaviour {
 public:
  // ---- Scene data ----
  VornEngine::Ref<VornEngine::UI::Toggle> m_2dModeToggle;
  VornEngine::Ref<QvCommon::RuntimeWindow> m_window;
  // Optional: shown exactly while the panel is.
  VornEngine::Ref<VornEngine::UI::Image> m_border;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void OnIsUserDefinedChanged(ISceneSettingsComponent* sender, bool oldValue, bool newValue);
  void OnIs2DModeChanged(ISceneSettingsComponent* sender, bool oldValue, bool newValue);
  void On2DModeValueChanged(bool value);

  QvCommon::InterfaceRef<ISceneSettingsComponent> m_sceneSettingsComponent;
  VornEngine::ScopedConnection m_isUserDefinedChanged;
  VornEngine::ScopedConnection m_is2DModeChanged;
  bool m_toggleConnected = false;
};

}  // namespace Arbelt::DaRevadi
