#include "editor_shell/MenuGameObject.h"

#include <memory>

#include "core/IOC.h"
#include "editor_shell/GameObjectsAsset.h"
#include "platform/engine/Delegate.h"
#include "ui_controls/MenuItemInfo.h"
#include "view_models/base/IPlacementModel.h"

namespace Arbelt::DaRevadi {

using QvCommon::IOC;

void MenuGameObject::OnCreate() {
  m_settings = QvCommon::InterfaceRef<QvCommon::ISettingsComponent>(IOC::Resolve<QvCommon::ISettingsComponent>());
  if (QvCommon::ISettingsComponent* settings = m_settings.Get()) {
    m_knownGameObjectsChanged = settings->KnownGameObjectsChanged().Subscribe(
        [this](QvCommon::ISettingsComponent*, GameObjectsAsset*, GameObjectsAsset*) { BuildMenu(); });
  }
  BuildMenu();
}

void MenuGameObject::OnDestroy() { m_knownGameObjectsChanged.Reset(); }

void MenuGameObject::BuildMenu() {
  UIControls::Menu* menu = m_menu.Get();
  QvCommon::ISettingsComponent* settings = m_settings.Get();
  if (!menu || !settings) return;
  UIControls::MenuItemList items;
  if (GameObjectsAsset* known = settings->KnownGameObjects()) {
    for (const std::string& path : known->MenuPath()) {
      auto item = std::make_shared<UIControls::MenuItemInfo>();
      item->Path = path;
      item->Command = path;
      item->Action.AddListener(
          VornEngine::Delegate<void(std::string)>::Bind(this, &MenuGameObject::InstantiateGameObject));
      items.push_back(std::move(item));
    }
  }
  menu->SetMenuItems(std::move(items), true);
}

void MenuGameObject::InstantiateGameObject(std::string command) {
  QvCommon::ISettingsComponent* settings = m_settings.Get();
  GameObjectsAsset* known = settings ? settings->KnownGameObjects() : nullptr;
  VornEngine::SceneObject* object = known ? known->Instantiate(command) : nullptr;
  if (!object) return;
  if (auto* placement = IOC::Resolve<Models::IPlacementModel>()) placement->AddGameObjectToScene(object, true);
}

}  // namespace Arbelt::DaRevadi
