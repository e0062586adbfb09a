#pragma once
// Placed in the scene, hides the five built-in top menus: its commands are instance methods, so the menu creator
// applies them only while one of these components exists.

#include "platform/engine/Behaviour.h"

namespace Arbelt::DaRevadi {

class HideBuiltinMenu : public VornEngine::ScriptBehaviour {
 public:
  void HideMenuFile() {}
  void HideMenuEdit() {}
  void HideMenuGameObject() {}
  void HideMenuWindow() {}
  void HideMenuHelp() {}
};

}  // namespace Arbelt::DaRevadi
