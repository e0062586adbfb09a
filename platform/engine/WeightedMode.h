#pragma once

namespace VornEngine {

// Which of a keyframe's tangents are weighted.
enum class WeightedMode { None = 0, In = 1, Out = 2, Both = 3 };

}  // namespace VornEngine
