#pragma once

namespace VornEngine {

// Where a touch is in its life this frame. Ended and Canceled are listed in the touch's last frame only.
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

}  // namespace VornEngine
