#pragma once
// Items of the item controls are any boxed values: references compare by identity, value types by ==. An item
// list is the registry's "List<object>"; a list that may be null is a std::optional of one.

#include <vector>

#include "platform/reflection/Value.h"

namespace Arbelt::UIControls {

using ItemList = std::vector<Reflection::Value>;

}  // namespace Arbelt::UIControls
