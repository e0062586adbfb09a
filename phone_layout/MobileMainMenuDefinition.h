#pragma once
// The phone main menu's commands at the menu root, with the five desktop menus hidden (as a HideBuiltinMenu, whose
// hide commands find this component). Every command is an instance method: the app registers every library at
// start-up, so the commands apply only in a scene that holds this component (the phone editor) and leave the
// desktop menus of every other scene alone.

#include "editor_shell/HideBuiltinMenu.h"

namespace Arbelt::DaRevadi {

class MobileMainMenuDefinition : public HideBuiltinMenu {
 public:
  void NewScene();
  void SaveScene();
  void SaveSceneAs();
  void ImportAssets();
  void ImportFromUrl();
  void ManageProjects();
  void Settings();
  void Quit();
};

}  // namespace Arbelt::DaRevadi
