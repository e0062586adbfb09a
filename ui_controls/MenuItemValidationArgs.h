#pragma once
// What a menu entry's validator answers before the entry is shown or chosen. Handlers receive it by reference and
// set its flags.

#include <string>
#include <utility>

namespace Arbelt::UIControls {

struct MenuItemValidationArgs {
  bool IsValid = false;
  bool HasChildren = false;
  bool IsVisible = true;
  std::string Command;

  MenuItemValidationArgs() = default;
  // An entry with children starts invalid: choosing it opens its submenu unless a validator says otherwise.
  MenuItemValidationArgs(std::string command, bool hasChildren)
      : IsValid(!hasChildren), HasChildren(hasChildren), Command(std::move(command)) {}

  friend bool operator==(const MenuItemValidationArgs&, const MenuItemValidationArgs&) = default;
};

}  // namespace Arbelt::UIControls
