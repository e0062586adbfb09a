#pragma once

#include <cstdint>

namespace Arbelt::UIControls {

// No notice carries RemoveSelected: removing the selection travels as Remove with no item and no target.
enum class HierarchicalDataChangedAction : std::int32_t {
  Add = 0,
  Insert = 1,
  Remove = 2,
  RemoveSelected = 3,
  SetNextSibling = 4,
  SetPrevSibling = 5,
  ChangeParent = 6,
  Expand = 7,
  Collapse = 8,
  Select = 9,
  Reset = 10,
  DataBindVisible = 11,
};

}  // namespace Arbelt::UIControls
