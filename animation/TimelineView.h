#pragma once
// What the timeline's parts share: the grid parameters (one object, shared, since the grid adjusts them) and the
// view of each redraw.

#include <algorithm>
#include <limits>

#include "platform/engine/Color.h"
#include "platform/engine/Vector2.h"

namespace Arbelt::DaRevadi {

class TimelineGridParameters {
 public:
  int VertLines = 12;
  int VertLinesSecondary = 5;
  int HorLines = 1;
  int HorLinesSecondary = 2;
  VornEngine::Color LineColor{1, 1, 1, 0.1f};
  // The row height in pixels; negative when rows have no fixed height.
  float FixedHeight = -1;
};

// The view of one redraw, in pixels and scroll fractions; interval = secondary counts ^ zoom exponents.
struct TimelineView {
  TimelineView() = default;
  TimelineView(VornEngine::Vector2 viewportSize, VornEngine::Vector2 contentSize, VornEngine::Vector2 normalizedOffset,
               VornEngine::Vector2 normalizedSize, VornEngine::Vector2 interval, float inset = 0)
      : ViewportSize(viewportSize.x, std::max(viewportSize.y, std::numeric_limits<float>::denorm_min())),
        ContentSize(contentSize), NormalizedOffset(normalizedOffset), NormalizedSize(normalizedSize),
        Interval(interval), Inset(inset) {}

  // Never below the smallest positive float in height, so that ratios by it stay finite.
  VornEngine::Vector2 ViewportSize{1, 1};
  VornEngine::Vector2 ContentSize;
  // Horizontal 0 is the timeline's start, vertical 1 its top.
  VornEngine::Vector2 NormalizedOffset;
  VornEngine::Vector2 NormalizedSize{1, 1};
  VornEngine::Vector2 Interval{1, 1};
  // Pixels kept clear at each horizontal end, so that a key drawn on the first or last column shows whole.
  float Inset = 0;

  // The width the columns span, between the insets.
  float SpanWidth() const { return ViewportSize.x - 2 * Inset; }

  // The columns the viewport shows at this zoom.
  float VisibleColumns(const TimelineGridParameters& parameters) const;
};

}  // namespace Arbelt::DaRevadi
