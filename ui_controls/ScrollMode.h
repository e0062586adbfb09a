#pragma once

namespace Arbelt::UIControls {

// Discrete scrolling moves by whole rows (the wheel by one row); continuous scrolling moves smoothly and keeps two
// extra rows in the pool.
enum class ScrollMode { Discrete = 0, Continuous = 1 };

}  // namespace Arbelt::UIControls
