#pragma once
// Builds the top-bar menus when its scene starts: the menus already placed under the menu panel, merged with the
// commands that menu definitions (MenuDefinitionAttribute) declare through the type registry (MenuCommandAttribute),
// with a menu and a top-bar button made from the templates for every menu that is missing. The static operations
// serve callers without a scene (the phone menus).

#include <climits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIBehaviour.h"
#include "ui_controls/MenuCreatingEventArgs.h"
#include "ui_controls/MenuItemInfo.h"

namespace Arbelt::UIControls {

class MainMenuButton;
class Menu;

class MenuCreator : public VornEngine::UI::UIBehaviour {
 public:
  // Menu names with their entries, in first-seen order.
  using MenuMap = std::vector<std::pair<std::string, MenuItemList>>;

  // Raised once per menu with its ordered entries, before they are assigned; handlers may change the list.
  VornEngine::Event<MenuCreator*, MenuCreatingEventArgs&> MenuCreating;

  MenuCreator& operator=(const MenuCreator& other);

  // ---- Settings (the holders default to the creator's own object) ----
  void SetTopMenu(VornEngine::UI::RectTransform* holder) { m_topMenu = holder; }
  void SetMenuPanel(VornEngine::UI::RectTransform* holder) { m_menuPanel = holder; }
  void SetMenuButtonTemplate(MainMenuButton* button);
  void SetMenuTemplate(Menu* menu);

  // ---- Operations ----
  // An empty menu and its top-bar button.
  MainMenuButton* CreateMenu(const std::string& menuName);
  // The declared commands alone, each menu's entries ordered by priority.
  static MenuMap CreateMenuItems();
  // Entries by path, with a text-less entry added for every missing parent path. Two entries with the same path
  // throw ArgumentException naming it.
  static std::map<std::string, std::shared_ptr<MenuItemInfo>> GetPathToMenuItem(const MenuItemList& items);
  // Entry paths ("\" read as "/") grouped by their parent path; one-segment paths have none and are left out.
  static std::map<std::string, std::vector<std::string>> GetParentPathToMenuItems(const MenuItemList& items);

 protected:
  void OnCreate() override;

 private:
  struct MenuItemWithPriority {
    std::shared_ptr<MenuItemInfo> Info = std::make_shared<MenuItemInfo>();
    int Priority = INT_MAX;
  };
  // No list: the menu is hidden.
  using PrioritisedMenus = std::vector<std::pair<std::string, std::optional<std::vector<MenuItemWithPriority>>>>;

  // Adds the declared commands to the menus; returns the names of the menus they touch, hidden ones removed.
  static std::vector<std::string> CollectDeclarations(PrioritisedMenus& menus);
  static MenuItemList Ordered(std::vector<MenuItemWithPriority> entries);
  Menu* CopyMenu(const std::string& menuName);
  MainMenuButton* CreateMenuButton(const std::string& menuName, Menu* menu);

  VornEngine::Ref<VornEngine::UI::RectTransform> m_topMenu;
  VornEngine::Ref<VornEngine::UI::RectTransform> m_menuPanel;
  VornEngine::Ref<MainMenuButton> m_menuButtonTemplate;
  VornEngine::Ref<Menu> m_menuTemplate;
};

}  // namespace Arbelt::UIControls
