#pragma once
// How a box selection combines the boxed elements with the current selection. Stored as these values.

#include <cstdint>

namespace Arbelt::PlykitIntegration {

enum class MeshEditorSelectionMode : std::int32_t {
  Add = 0,         // boxed elements that are not selected join the selection
  Substract = 1,   // boxed elements that are selected leave it
  Difference = 2,  // each boxed element changes state
};

}  // namespace Arbelt::PlykitIntegration
