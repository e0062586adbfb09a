#pragma once

namespace Arbelt::UIControls {

// The scrolling axis of a virtualizing scroll rect.
enum class VirtualizingMode { Horizontal = 0, Vertical = 1 };

}  // namespace Arbelt::UIControls
