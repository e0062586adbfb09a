#pragma once
// Menu entries for the phone menu tests: each by path, valid or not (a folder's handler set only when asked), and
// the commands that ran.

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Delegate.h"
#include "ui_controls/MenuItemInfo.h"

namespace Arbelt::DaRevadi::Testing {

struct MenuEntries {
  std::vector<std::string> ran;
  UIControls::MenuItemList items;

  void Add(const std::string& path, bool valid, bool withHandler = true) {
    auto entry = std::make_shared<UIControls::MenuItemInfo>();
    entry->Path = entry->Command = path;
    entry->Action.AddListener(
        VornEngine::Delegate<void(std::string)>::FromLambda([this](std::string command) { ran.push_back(command); }));
    if (withHandler)
      entry->Validate.AddListener(VornEngine::Delegate<void(UIControls::MenuItemValidationArgs&)>::FromLambda(
          [valid](UIControls::MenuItemValidationArgs& args) { args.IsValid = valid; }));
    items.push_back(entry);
  }
};

}  // namespace Arbelt::DaRevadi::Testing
