#pragma once

#include <cstdint>

#include "ui_controls/FlagOperators.h"

namespace Arbelt::UIControls {

// What the user may do with a bound tree, read once when the data is bound. Bit 3 (8) has no name here.
enum class HierarchicalDataFlags : std::int32_t {
  None = 0,
  CanMultiSelect = 1,
  CanSelectAll = 2,
  CanUnselectAll = 4,
  CanEdit = 16,
  CanRemove = 32,
  CanReorder = 64,
  CanChangeParent = 128,
  // Either of CanReorder and CanChangeParent turns dragging on.
  CanDrag = 192,
  Default = -1,
};

template <>
struct IsFlagSet<HierarchicalDataFlags> : std::true_type {};

}  // namespace Arbelt::UIControls
