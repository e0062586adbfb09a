#pragma once
// Keeps a phone window that floats (a popup or a drop-down) on the screen: its template's size suits a phone of
// some 360 units across, while a 720-pixel one at the phone's UI scale has 240, and the dock panel keeps a region
// larger than its layer at its size, hanging off the layer's left or bottom edge.

#include "platform/engine/Transform.h"

namespace Arbelt::DaRevadi {

// The floating region of the window's content narrowed and lowered to its layer where larger, then kept inside
// it; nothing for a docked window or a content without a region.
void FitFloatingWindowToLayer(VornEngine::Transform* content);

}  // namespace Arbelt::DaRevadi
