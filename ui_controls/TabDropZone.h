#pragma once
// Where a tab dragged over a region's content lands: the middle third floats it, the four triangles cut by the
// diagonals split the region on that side. Points are measured from the content's top-left corner, y downwards.

#include "platform/engine/Vector2.h"
#include "ui_controls/RegionSplitType.h"

namespace Arbelt::UIControls {

struct TabDropZone {
  bool isFree = false;
  RegionSplitType splitType = RegionSplitType::None;

  bool operator==(const TabDropZone&) const = default;

  // A content without area has no zones: the drop is a tab drop.
  static TabDropZone At(VornEngine::Vector2 point, VornEngine::Vector2 size);

  // The rectangle the drop's preview covers in a content of that size: a floating window a third of it each way, a
  // side a third across the full length. A tab drop covers none.
  VornEngine::Vector2 PreviewSize(VornEngine::Vector2 size) const;
  // The top-left corner of that rectangle from the content's top-left corner, y upwards (below is negative). A
  // floating preview follows the pointer instead.
  VornEngine::Vector2 PreviewCorner(VornEngine::Vector2 size) const;
};

}  // namespace Arbelt::UIControls
