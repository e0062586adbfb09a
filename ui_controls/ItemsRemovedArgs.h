/*
 * Hands the items that were removed to the handlers of ItemsRemoved.
 */
#pragma once

#include "ui_controls/ItemList.h"

namespace Arbelt::UIControls {

class ItemsRemovedArgs {
 public:
  explicit ItemsRemovedArgs(ItemList items) : Items(std::move(items)) {}
  ItemList Items;
};

}  // namespace Arbelt::UIControls
