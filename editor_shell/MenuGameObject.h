#pragma once
// The Game Object menu: one entry per path of the settings service's known objects (rebuilt when the service
// announces another set); choosing one makes the object and lets the placement model add and select it.

#include <string>

#include "core/InterfaceRef.h"
#include "editor_shell/ISettingsComponent.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Ref.h"
#include "ui_controls/Menu.h"

namespace Arbelt::DaRevadi {

class MenuGameObject : public VornEngine::ScriptBehaviour {
 public:
  // The root of the sub-menu: no action.
  static void Root() {}

  // ---- Scene data ----
  VornEngine::Ref<UIControls::Menu> m_menu;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void BuildMenu();
  void InstantiateGameObject(std::string command);

  QvCommon::InterfaceRef<QvCommon::ISettingsComponent> m_settings;
  VornEngine::ScopedConnection m_knownGameObjectsChanged;
};

}  // namespace Arbelt::DaRevadi
