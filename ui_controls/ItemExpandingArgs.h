#pragma once

#include <optional>

#include "ui_controls/ItemList.h"

namespace Arbelt::UIControls {

// A tree row expanding: the handler fills Children; none leaves the row not expandable.
class ItemExpandingArgs {
 public:
  explicit ItemExpandingArgs(Reflection::Value item) : Item(std::move(item)) {}
  Reflection::Value Item;
  std::optional<ItemList> Children;
};

}  // namespace Arbelt::UIControls
