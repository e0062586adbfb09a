#include "editor_shell/RegisterBuiltInMenus.h"

#include <climits>
#include <memory>
#include <string>

#include "editor_shell/HideBuiltinMenu.h"
#include "editor_shell/MenuEdit.h"
#include "editor_shell/MenuFile.h"
#include "editor_shell/MenuGameObject.h"
#include "editor_shell/MenuHelp.h"
#include "editor_shell/MenuWindow.h"
#include "platform/reflection/ModuleBuilder.h"
#include "ui_controls/MenuCommandAttribute.h"
#include "ui_controls/MenuDefinitionAttribute.h"

namespace Arbelt::DaRevadi {

namespace {

using UIControls::MenuCommandAttribute;
using UIControls::MenuDefinitionAttribute;

Reflection::MemberOptions Command(std::string path, std::string icon, int priority) {
  return {.attributes = {std::make_shared<MenuCommandAttribute>(std::move(path), std::move(icon), priority, false)}};
}
Reflection::MemberOptions Validation(std::string path) {
  return {.attributes = {std::make_shared<MenuCommandAttribute>(std::move(path), true, false, INT_MAX, false)}};
}
Reflection::MemberOptions Hide(std::string path) {
  return {.attributes = {std::make_shared<MenuCommandAttribute>(std::move(path), false, true, INT_MIN, true)}};
}
std::shared_ptr<MenuDefinitionAttribute> Definition(int order) { return std::make_shared<MenuDefinitionAttribute>(order); }

}  // namespace

void RegisterBuiltInMenus() {
  constexpr const char* kNamespace = "Arbelt.DaRevadi";
  Reflection::ModuleBuilder module = Reflection::Registry::Module(kBuiltInMenusModule);
  module.Class<MenuFile>(kNamespace, "MenuFile")
      .Attribute(Definition(-90))
      .StaticMethod("NewScene", &MenuFile::NewScene, Command("MenuFile/New Scene", "QvE_NewScene", 10))
      .StaticMethod("SaveScene", &MenuFile::SaveScene, Command("MenuFile/Save Scene", "QvE_Save", 20))
      .StaticMethod("SaveSceneAs", &MenuFile::SaveSceneAs,
                    Command("MenuFile/Save Scene As...", "QvE_Dialog_SaveAs", 30))
      .StaticMethod("ImportAssets", &MenuFile::ImportAssets,
                    Command("MenuFile/Import Assets", "QvE_Dialog_Import", 40))
      .StaticMethod("ImportFromFile", &MenuFile::ImportFromFile,
                    Command("MenuFile/Import From File", "QvE_Dialog_ImportFile", 50))
      .StaticMethod("ManageProjects", &MenuFile::ManageProjects,
                    Command("MenuFile/Manage Projects", "QvE_Dialog_OpenProject", 60))
      .StaticMethod("Close", &MenuFile::Close, Command("MenuFile/Close", "", 70));
  module.Class<MenuEdit>(kNamespace, "MenuEdit")
      .Attribute(Definition(-80))
      .StaticMethod("CanUndo", &MenuEdit::CanUndo, Validation("MenuEdit/Undo"))
      .StaticMethod("Undo", &MenuEdit::Undo, Command("MenuEdit/Undo", "", 10))
      .StaticMethod("CanRedo", &MenuEdit::CanRedo, Validation("MenuEdit/Redo"))
      .StaticMethod("Redo", &MenuEdit::Redo, Command("MenuEdit/Redo", "", 20))
      .StaticMethod("CanDuplicate", &MenuEdit::CanDuplicate, Validation("MenuEdit/Duplicate"))
      .StaticMethod("Duplicate", &MenuEdit::Duplicate, Command("MenuEdit/Duplicate", "", 30))
      .StaticMethod("CanDelete", &MenuEdit::CanDelete, Validation("MenuEdit/Delete"))
      .StaticMethod("Delete", &MenuEdit::Delete, Command("MenuEdit/Delete", "", 40))
      .StaticMethod("CanPlay", &MenuEdit::CanPlay, Validation("MenuEdit/Play"))
      .StaticMethod("Play", &MenuEdit::Play, Command("MenuEdit/Play", "", 50))
      .StaticMethod("CanStop", &MenuEdit::CanStop, Validation("MenuEdit/Stop"))
      .StaticMethod("Stop", &MenuEdit::Stop, Command("MenuEdit/Stop", "", 60))
      .StaticMethod("Settings", &MenuEdit::Settings, Command("MenuEdit/Settings", "QvE_Settings", 70));
  module.Component<MenuGameObject, VornEngine::ScriptBehaviour>(kNamespace, "MenuGameObject",
                                                                {.executionPriority = -50})
      .Attribute(Definition(-70))
      .Field("m_menu", &MenuGameObject::m_menu)
      .StaticMethod("Root", &MenuGameObject::Root, Command("MenuGameObject", "", INT_MAX));
  module.Class<MenuWindow>(kNamespace, "MenuWindow")
      .Attribute(Definition(-60))
      .StaticMethod("Layouts", &MenuWindow::Layouts, Command("MenuWindow/Layouts", "", 10))
      .StaticMethod("DefaultLayout", &MenuWindow::DefaultLayout, Command("MenuWindow/Layouts/Default", "", 10))
      .StaticMethod("General", &MenuWindow::General, Command("MenuWindow/General", "", 20))
      // A validation before its command, as in the Edit menu: the declaration read last sets the entry's icon and
      // place, and a validation's carry none.
      .StaticMethod("CanShowScene", &MenuWindow::CanShowSceneOrGame, Validation("MenuWindow/General/Scene"))
      .StaticMethod("Scene", &MenuWindow::Scene, Command("MenuWindow/General/Scene", "QvE_View_Scene", 10))
      .StaticMethod("CanShowGame", &MenuWindow::CanShowSceneOrGame, Validation("MenuWindow/General/Game"))
      .StaticMethod("Game", &MenuWindow::Game, Command("MenuWindow/General/Game", "QvE_View_GameView", 20))
      .StaticMethod("Inspector", &MenuWindow::Inspector,
                    Command("MenuWindow/General/Inspector", "QvE_View_Inspector", 30))
      .StaticMethod("Hierarchy", &MenuWindow::Hierarchy,
                    Command("MenuWindow/General/Hierarchy", "QvE_View_Hierarchy", 40))
      .StaticMethod("Project", &MenuWindow::Project, Command("MenuWindow/General/Project", "QvE_View_Project", 50))
      .StaticMethod("Console", &MenuWindow::Console, Command("MenuWindow/General/Console", "QvE_View_Console", 60))
      .StaticMethod("Animation", &MenuWindow::Animation,
                    Command("MenuWindow/General/Animation", "QvE_View_Animation", 70));
  module.Class<MenuHelp>(kNamespace, "MenuHelp")
      .Attribute(Definition(-50))
      .StaticMethod("About", &MenuHelp::About, Command("MenuHelp/About QvE", "", 10));
  // Instance methods: they apply only while a HideBuiltinMenu is in the scene.
  module.Component<HideBuiltinMenu, VornEngine::ScriptBehaviour>(kNamespace, "HideBuiltinMenu")
      .Attribute(Definition(0))
      .Method("HideMenuFile", &HideBuiltinMenu::HideMenuFile, Hide("MenuFile"))
      .Method("HideMenuEdit", &HideBuiltinMenu::HideMenuEdit, Hide("MenuEdit"))
      .Method("HideMenuGameObject", &HideBuiltinMenu::HideMenuGameObject, Hide("MenuGameObject"))
      .Method("HideMenuWindow", &HideBuiltinMenu::HideMenuWindow, Hide("MenuWindow"))
      .Method("HideMenuHelp", &HideBuiltinMenu::HideMenuHelp, Hide("MenuHelp"));
}

}  // namespace Arbelt::DaRevadi
