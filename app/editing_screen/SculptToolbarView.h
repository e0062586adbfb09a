#pragma once
// Fills the sculpt toolbar and binds its controls to the brush's setters: the brush-state row (the manager
// highlights the chosen state), the radius, power and pressure sliders, the direction, smoothing, noise and falloff
// drop-downs, and the distance limit's switch and slider. Every control starts at the brush's own value.
//
// The row offers the states a stroke can use with what the screen has: None sculpts nothing and Heightmap needs a
// heightmap brush, which the app does not ship. The direction drop-down likewise stops before the two custom
// directions, which need a direction or an object the screen cannot set. Options stand at their enum values.

#include "app/editing_screen/UIModalManager.h"
#include "tools/sculpting/Carvix_Realtime.h"

namespace Tavrin {

class SculptToolbarView {
 public:
  // The state buttons go into the manager's BrushStatesSculptingObjects, the other controls after it in the same
  // row (the sculpt strip's, which scrolls sideways); without that row nothing is built.
  static void Build(UIModalManager& manager, Carvix::Carvix_Realtime& brush);
};

}  // namespace Tavrin
