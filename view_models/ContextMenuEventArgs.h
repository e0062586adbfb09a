#pragma once
// What a tree view model's ContextMenuOpened handlers receive: the entries just built, which they may add to,
// remove from or change before the menu opens with them.

#include <memory>
#include <utility>

#include "view_models/MenuItemViewModel.h"

namespace Arbelt::DaRevadi::ViewModels {

class ContextMenuEventArgs {
 public:
  explicit ContextMenuEventArgs(std::shared_ptr<MenuItemViewModelList> menuItems) : m_menuItems(std::move(menuItems)) {}

  const std::shared_ptr<MenuItemViewModelList>& MenuItems() const { return m_menuItems; }
  void SetMenuItems(std::shared_ptr<MenuItemViewModelList> value) { m_menuItems = std::move(value); }

 private:
  std::shared_ptr<MenuItemViewModelList> m_menuItems;
};

}  // namespace Arbelt::DaRevadi::ViewModels
