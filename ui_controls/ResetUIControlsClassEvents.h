#pragma once

namespace Arbelt::UIControls {

// Drops every subscriber of the rows' class-wide events. The test fixture calls it for each new engine, so no
// handler of an earlier test's control is left behind.
void ResetUIControlsClassEvents();

}  // namespace Arbelt::UIControls
