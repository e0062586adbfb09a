#pragma once

namespace Arbelt::UIControls {

// Where a new window goes relative to a region: as a new tab (None) or as a new region on that side.
enum class RegionSplitType { None = 0, Left = 1, Top = 2, Right = 3, Bottom = 4 };

}  // namespace Arbelt::UIControls
