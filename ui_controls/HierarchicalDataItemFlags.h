#pragma once

#include <cstdint>

#include "ui_controls/FlagOperators.h"

namespace Arbelt::UIControls {

// What the user may do with one item, read each time its row is bound.
enum class HierarchicalDataItemFlags : std::int32_t {
  None = 0,
  CanSelect = 8,
  CanEdit = 16,
  CanRemove = 32,
  CanChangeParent = 128,
  // The same bit as CanChangeParent.
  CanDrag = 128,
  CanBeParent = 256,
  Default = -1,
};

template <>
struct IsFlagSet<HierarchicalDataItemFlags> : std::true_type {};

}  // namespace Arbelt::UIControls
