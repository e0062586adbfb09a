/*
 * Turns the zoom and the visible fraction of the content into a number of grid columns.
 */
#include "animation/TimelineView.h"

#include <cmath>

namespace Arbelt::DaRevadi {

float TimelineView::VisibleColumns(const TimelineGridParameters& parameters) const {
  const float secondary = static_cast<float>(parameters.VertLinesSecondary);
  // With 12 lines, full size and interval 100/12, the result is 100 columns.
  const float level = std::log(NormalizedSize.x * Interval.x) / std::log(secondary);
  return static_cast<float>(parameters.VertLines) * std::pow(secondary, level);
}

}  // namespace Arbelt::DaRevadi
