#pragma once

#include "platform/reflection/Value.h"

namespace Arbelt::UIControls {

// An item of a tree collapsing or collapsed.
class VirtualizingItemCollapsedArgs {
 public:
  explicit VirtualizingItemCollapsedArgs(Reflection::Value item) : Item(std::move(item)) {}
  Reflection::Value Item;
};

}  // namespace Arbelt::UIControls
