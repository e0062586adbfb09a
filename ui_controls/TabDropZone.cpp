/*
 * Maps a point in a region's content to a drop zone, and a zone to the rectangle its preview
 * covers. At picks the zone; the other two methods divide the same content size by its result.
 */
#include "ui_controls/TabDropZone.h"

namespace Arbelt::UIControls {

TabDropZone TabDropZone::At(VornEngine::Vector2 point, VornEngine::Vector2 size) {
  const float w = size.x;
  const float h = size.y;
  if (!(w > 0.0f) || !(h > 0.0f)) return {};
  const float x = point.x;
  const float y = point.y;
  if (w / 3 <= x && x <= 2 * w / 3 && h / 3 <= y && y <= 2 * h / 3) return {true, RegionSplitType::None};
  // Scales y to the width, so both diagonals become plain comparisons. In a 300 by 200 content,
  // (280, 100) gives ay 150 and lies right of both. Points exactly on a diagonal fail the strict
  // tests and count as Top.
  const float ay = w / h * y;
  if (x > ay && x > w - ay) return {false, RegionSplitType::Right};
  if (x < ay && x < w - ay) return {false, RegionSplitType::Left};
  if (x > w - ay && x < ay) return {false, RegionSplitType::Bottom};
  return {false, RegionSplitType::Top};
}

VornEngine::Vector2 TabDropZone::PreviewSize(VornEngine::Vector2 size) const {
  if (isFree) return size / 3.0f;
  switch (splitType) {
    case RegionSplitType::Left:
    case RegionSplitType::Right:
      return {size.x / 3, size.y};
    case RegionSplitType::Top:
    case RegionSplitType::Bottom:
      return {size.x, size.y / 3};
    case RegionSplitType::None:
      break;
  }
  return {};
}

VornEngine::Vector2 TabDropZone::PreviewCorner(VornEngine::Vector2 size) const {
  if (isFree) return {};
  if (splitType == RegionSplitType::Right) return {2 * size.x / 3, 0.0f};
  if (splitType == RegionSplitType::Bottom) return {0.0f, -2 * size.y / 3};
  return {};
}

}  // namespace Arbelt::UIControls
