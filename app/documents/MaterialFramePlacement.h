#pragma once
// Where the materials frame stands among the screen's controls: the largest scale down to the least that keeps its
// labels readable at which it stands clear of every control, as far from the middle of the room (where the model is)
// as it can; where it fits at no such scale, the largest free rectangle, at the least scale, for its content to
// scroll in. Plain geometry in one unit (the caller's), so it is tested without a screen.

#include <vector>

#include "platform/engine/Rect.h"
#include "platform/engine/Vector2.h"

namespace Tavrin {

struct MaterialFramePlacement {
  VornEngine::Rect area;  // where the frame stands
  float scale = 1;        // of its built size
  bool whole = true;      // false: the area is smaller than the frame at that scale, and its content scrolls
  bool found = false;     // false: the room has no free place at all
};

// room: where the frame may stand; obstacles: what it must not cover, kept `gap` apart; built: its size at scale 1;
// scales above 1 are used only where the least readable scale is above 1 (it is then the one scale).
MaterialFramePlacement PlaceMaterialFrame(const VornEngine::Rect& room, const std::vector<VornEngine::Rect>& obstacles,
                                          VornEngine::Vector2 built, float leastScale, float gap);

}  // namespace Tavrin
