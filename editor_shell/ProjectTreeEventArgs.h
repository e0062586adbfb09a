#pragma once
// What the project windows hand their listeners: the store's own items (never copies), and per event the veto
// flag, the names before a rename or the menu entries about to open. Handlers take them by reference, so a Cancel
// they set or entries they change reach the raiser.

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ui_controls/MenuItemInfo.h"

namespace Arbelt::QvSL {
class ProjectItem;
}

namespace Arbelt::DaRevadi {

class ProjectTreeEventArgs {
 public:
  using Items = std::vector<std::shared_ptr<QvSL::ProjectItem>>;

  explicit ProjectTreeEventArgs(Items items) : ProjectItems(std::move(items)) {}
  virtual ~ProjectTreeEventArgs() = default;

  Items ProjectItems;
  // The first item, or null.
  std::shared_ptr<QvSL::ProjectItem> ProjectItem() const { return ProjectItems.empty() ? nullptr : ProjectItems.front(); }
};

class ProjectTreeCancelEventArgs : public ProjectTreeEventArgs {
 public:
  using ProjectTreeEventArgs::ProjectTreeEventArgs;
  bool Cancel = false;
};

class ProjectTreeRenamedEventArgs : public ProjectTreeEventArgs {
 public:
  // The old names match the items by index.
  ProjectTreeRenamedEventArgs(Items items, std::vector<std::string> oldNames)
      : ProjectTreeEventArgs(std::move(items)), OldNames(std::move(oldNames)) {}

  std::vector<std::string> OldNames;
  std::optional<std::string> OldName() const {
    return OldNames.empty() ? std::nullopt : std::optional<std::string>(OldNames.front());
  }
};

class ProjectTreeContextMenuEventArgs : public ProjectTreeEventArgs {
 public:
  ProjectTreeContextMenuEventArgs(Items items, UIControls::MenuItemList menuItems)
      : ProjectTreeEventArgs(std::move(items)), MenuItems(std::move(menuItems)) {}

  // The entries of the menu about to open; handlers may add, change or remove entries.
  UIControls::MenuItemList MenuItems;
};

}  // namespace Arbelt::DaRevadi
