#pragma once
// The command target of the menu demo's menu: validates its entries ("DisabledCmd" is shown disabled) and runs their
// commands (recolour the label, create a primitive in front of the camera, quit), then names the last command in
// the label.

#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/ui/TyxoVui.h"
#include "ui_controls/MenuItemValidationArgs.h"

namespace Arbelt::UIControls::MenuControl {

class MenuDemo : public VornEngine::ScriptBehaviour {
 public:
  VornEngine::Ref<VornEngine::UI::TyxoVui> m_output;

  // The commands with an effect, in the order the menu lists them.
  static constexpr const char* kCommands[] = {"White",        "Red",           "Green",      "Blue",
                                              "CreateSphere", "CreateCapsule", "CreateCube", "Exit"};
  static constexpr const char* kDisabledCommand = "DisabledCmd";

  void OnValidateCmd(MenuItemValidationArgs& args);
  void OnCmd(std::string command);
};

}  // namespace Arbelt::UIControls::MenuControl
