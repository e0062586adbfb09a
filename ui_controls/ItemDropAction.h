#pragma once

namespace Arbelt::UIControls {

// Where dragged items go relative to the drop target.
enum class ItemDropAction { None = 0, SetLastChild = 1, SetPrevSibling = 2, SetNextSibling = 3 };

}  // namespace Arbelt::UIControls
