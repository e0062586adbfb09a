#pragma once
// A menu about to receive its ordered entries; handlers may change the list.

#include <string>

#include "ui_controls/MenuItemInfo.h"

namespace Arbelt::UIControls {

struct MenuCreatingEventArgs {
  std::string MenuName;
  MenuItemList MenuItems;
};

}  // namespace Arbelt::UIControls
