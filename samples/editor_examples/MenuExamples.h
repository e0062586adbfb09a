#pragma once
// The menu examples: sample components whose declared commands add to, disable, hide and override the editor's
// built-in menus and make a menu of their own, and two editor extensions that hide the main menu and replace the
// objects the object-creation menu offers.

#include "editor_shell/EditorExtension.h"
#include "editor_shell/GameObjectsAsset.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Behaviour.h"

namespace Tavrin::Samples {

class AddMenuItemsToBuiltInMenuExample final : public VornEngine::ScriptBehaviour {
 public:
  void FileCommand();
  void FileCommand0();
  void FileCommand15();
  void EditCommand();
  void GameObjectCommand();
  void WindowCommand();
  void GeneralWindowCommand();
  void HelpCommand();
};

class CreateYourOwnMenuExample final : public VornEngine::ScriptBehaviour {
 public:
  void EnableCommand() { m_isMyMenuCommandEnabled = true; }
  bool CanRunMyMenuCommand() const { return m_isMyMenuCommandEnabled; }
  void MyMenuCommand();

  bool m_isMyMenuCommandEnabled = false;
};

class DisableMenuItemsInBuiltInMenuExample final : public VornEngine::ScriptBehaviour {
 public:
  bool CanCreateNewScene() const { return false; }
};

// Its rows only take built-in items away: the menu never runs the methods.
class HideMenuItemsInBuiltInMenuExample final : public VornEngine::ScriptBehaviour {
 public:
  void HideAbout() {}
  void HideAnimation() {}
};

class OverrideMenuItemsInBuiltInMenuExample final : public VornEngine::ScriptBehaviour {
 public:
  void Close();
};

// The main menu stays hidden after the extension goes: hiding it is the scene's choice, not the component's.
class HideMainMenuExample final : public Arbelt::QvCommon::EditorExtension {
 public:
  bool m_hide = false;

 protected:
  void OnInit() override;
};

// The replaced set stays after the extension goes, as the settings keep it.
class OverrideGameObjectsMenuExample final : public Arbelt::QvCommon::EditorExtension {
 public:
  VornEngine::Ref<Arbelt::DaRevadi::GameObjectsAsset> m_gameObjects;

 protected:
  void OnEditorExist() override;
};

void RegisterMenuExamples();

// The scene of the menu examples: every example present, the main menu shown and the object-creation menu offering
// a cube and a sphere of the scene's own set.
void BuildMenuExampleScene();

}  // namespace Tavrin::Samples
