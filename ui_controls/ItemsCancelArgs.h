#pragma once

#include <optional>

#include "ui_controls/ItemList.h"

namespace Arbelt::UIControls {

// Items about to be removed. A handler may drop entries, replace the list or set it to null; an empty or null
// list cancels the whole removal.
class ItemsCancelArgs {
 public:
  explicit ItemsCancelArgs(std::optional<ItemList> items) : Items(std::move(items)) {}
  std::optional<ItemList> Items;
};

}  // namespace Arbelt::UIControls
