#pragma once

#include <optional>

#include "ui_controls/ItemList.h"

namespace Arbelt::UIControls {

// An item of a tree being expanded; the ItemExpanding handler fills Children.
class VirtualizingItemExpandingArgs {
 public:
  explicit VirtualizingItemExpandingArgs(Reflection::Value item) : Item(std::move(item)) {}
  Reflection::Value Item;
  // Null: the item has no children (its expander goes). Empty: expandable, with nothing to show.
  std::optional<ItemList> Children;
};

}  // namespace Arbelt::UIControls
