#pragma once

namespace VornEngine {

// How a gradient goes from one key to the next: blended, or holding each key's colour up to the next key.
enum class GradientMode { Blend = 0, Fixed = 1 };

}  // namespace VornEngine
