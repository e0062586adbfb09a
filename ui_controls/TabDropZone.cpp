#include "ui_controls/TabDropZone.h"

namespace Arbelt::UIControls {

TabDropZone TabDropZone::At(VornEngine::Vector2 point, VornEngine::Vector2 size) {
  const float w = size.x;
  const float h = size.y;
  if (!(w > 0.0f) || !(h > 0.0f)) return {};
  const float x = point.x;
  const float y = point.y;
  if (w / 3 <= x && x <= 2 * w / 3 && h / 3 <= y && y <= 2 * h / 3) return {true, RegionSplitType::None};
  const float ay = w / h * y;
  if (x > ay && x > w - ay) return {false, RegionSplitType::Right};
  if (x < ay && x < w - ay) return {false, RegionSplitType::Left};
  if (x > w - ay && x < ay) return {false, RegionSplitType::Bottom};
  return {false, RegionSplitType::Top};
}

}  // namespace Arbelt::UIControls
