#pragma once
// One menu entry. Entries are shared: a menu, its rows and the phone menus all hold the same record, and a row
// raises the action of the entry it holds.

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/graphics/Sprite.h"
#include "platform/ui/VornEvent.h"
#include "ui_controls/MenuItemValidationArgs.h"

namespace Arbelt::UIControls {

struct MenuItemInfo {
  using MenuItemEvent = VornEngine::UI::VornEvent<std::string>;
  using MenuItemValidationEvent = VornEngine::UI::VornEvent<MenuItemValidationArgs&>;

  // Segments joined by "/" inside the menu ("Recent/One"); "\" is read as "/" when the menu shows it.
  std::string Path;
  std::string Text;
  VornEngine::Ref<VornEngine::Sprite> Icon;
  // Which of the menu's row templates shows the entry.
  int TemplateIndex = 0;
  // Passed to Action and to the validation.
  std::string Command;
  // A declared command replaces these events rather than adding a listener to them.
  MenuItemEvent Action;
  MenuItemValidationEvent Validate;
  bool IsHidden = false;
  bool IsOn = false;
  bool IsVisible = true;
};

using MenuItemList = std::vector<std::shared_ptr<MenuItemInfo>>;

}  // namespace Arbelt::UIControls
