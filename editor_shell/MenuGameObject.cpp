/*
 * Fills a menu from the settings component's asset of known objects and turns a chosen entry back
 * into a scene object. The menu is built at creation and again on each change announcement, every
 * time from a fresh item list. An entry's raw path travels as its command, and
 * InstantiateGameObject asks for the asset again at click time instead of keeping a pointer to it.
 */
#include "editor_shell/MenuGameObject.h"

#include <memory>
#include <string>

#include "core/ILocalization.h"
#include "core/ILocalizationExt.h"
#include "core/IOC.h"
#include "editor_shell/GameObjectsAsset.h"
#include "platform/engine/Delegate.h"
#include "ui_controls/MenuItemInfo.h"
#include "view_models/base/IPlacementModel.h"

namespace Arbelt::DaRevadi {

using QvCommon::IOC;

namespace {

// The path with its last segment, the object's text id, shown as its text.
std::string ShownPath(const std::string& path) {
  // For "A/B/cube" the last slash is at 3, so start is 4: "A/B/" is kept as it is and "cube" is
  // looked up. Without a slash start is 0 and the whole path is the id.
  const std::size_t slash = path.rfind('/');
  const std::size_t start = slash == std::string::npos ? 0 : slash + 1;
  const std::string id = path.substr(start);
  return path.substr(0, start) +
         QvCommon::ILocalizationExt::GetString(IOC::Resolve<QvCommon::ILocalization>(), id, id);
}

}  // namespace

void MenuGameObject::OnCreate() {
  m_settings = QvCommon::InterfaceRef<QvCommon::ISettingsComponent>(IOC::Resolve<QvCommon::ISettingsComponent>());
  if (QvCommon::ISettingsComponent* settings = m_settings.Get()) {
    m_knownGameObjectsChanged = settings->KnownGameObjectsChanged().Subscribe(
        [this](QvCommon::ISettingsComponent*, GameObjectsAsset*, GameObjectsAsset*) { BuildMenu(); });
  }
  BuildMenu();
}

// The handler captures this, so the subscription must not outlive the object.
void MenuGameObject::OnDestroy() { m_knownGameObjectsChanged.Reset(); }

void MenuGameObject::BuildMenu() {
  UIControls::Menu* menu = m_menu.Get();
  QvCommon::ISettingsComponent* settings = m_settings.Get();
  if (!menu || !settings) return;
  UIControls::MenuItemList items;
  if (GameObjectsAsset* known = settings->KnownGameObjects()) {
    for (const std::string& path : known->MenuPath()) {
      auto item = std::make_shared<UIControls::MenuItemInfo>();
      item->Path = ShownPath(path);
      // The untranslated path is the key Instantiate takes; the shown path varies with the
      // language.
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
